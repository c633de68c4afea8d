#include "ui/board/KeyboardPlay.h"

#include "ui/board/BoardWidget.h"

#include <QKeyEvent>
#include <algorithm>
#include <array>

namespace zorbel {

namespace {
// The single controls and their keys, with the key's name as the tool tip says it.
struct ControlKey {
    Control control;
    std::array<Qt::Key, 2> keys; // the second the same as the first where one is enough
    const char* toolTip;
};
constexpr ControlKey controlKeys[] = {
    { Control::roll, { Qt::Key_Space, Qt::Key_Space }, "Roll the dice (Space)" },
    { Control::kick, { Qt::Key_Return, Qt::Key_Enter }, "Kick (Enter)" },
    { Control::swap, { Qt::Key_S, Qt::Key_S }, "Swap the dice (S)" },
    { Control::bounce, { Qt::Key_B, Qt::Key_B }, "Centre bounce (B)" },
};

// The pad arrows of each arrow key, pad 1 first.
struct ArrowKey {
    Qt::Key key;
    Control first;
    Control second;
    const char* name;
};
constexpr ArrowKey arrowKeys[] = {
    { Qt::Key_Up, Control::up1, Control::up2, "Up" },
    { Qt::Key_Down, Control::down1, Control::down2, "Down" },
    { Qt::Key_Left, Control::lefty1, Control::lefty2, "Left" },
    { Qt::Key_Right, Control::right1, Control::right2, "Right" },
};
} // namespace

KeyboardPlay::KeyboardPlay(BoardWidget& board, QWidget& window)
    : QObject(&window)
    , m_board(board)
{
    for (const ControlKey& entry : controlKeys)
        m_board.control(entry.control)->setToolTip(entry.toolTip);
    for (const ArrowKey& entry : arrowKeys) {
        m_board.control(entry.first)
            ->setToolTip(QString("Pad 1: %1 (%1 arrow key)").arg(entry.name));
        m_board.control(entry.second)
            ->setToolTip(QString("Pad 2: %1 (%1 arrow key once pad 1 is chosen, or Shift+%1)")
                             .arg(entry.name));
    }
    window.installEventFilter(this);
}

bool KeyboardPlay::padChosen(int pad) const
{
    // The chosen arrow of a pad is the one hidden.
    return std::ranges::any_of(arrowKeys, [this, pad](const ArrowKey& entry) {
        return m_board.control(pad == 1 ? entry.first : entry.second)->isHidden();
    });
}

std::optional<Control> KeyboardPlay::controlFor(const QKeyEvent& key) const
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        for (const ControlKey& entry : controlKeys) {
            if (std::ranges::find(entry.keys, key.key()) != entry.keys.end())
                return entry.control;
        }
    }
    for (const ArrowKey& entry : arrowKeys) {
        if (entry.key != key.key())
            continue;
        if (modifiers == Qt::ShiftModifier)
            return entry.second;
        if (modifiers == Qt::NoModifier)
            return padChosen(1) ? entry.second : entry.first;
    }
    return std::nullopt;
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto control = controlFor(*static_cast<QKeyEvent*>(event));
    if (!control)
        return false;
    m_board.control(*control)->pressByKey();
    return true;
}

} // namespace zorbel

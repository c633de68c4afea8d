/*
 * Turns key presses that reach the main window into presses of the board's controls. Two constant
 * tables pair the keys with their controls; the constructor writes the tool tips from them and
 * installs the event filter, after which each key press is looked up by controlFor and handed on
 * as a press. Nothing is remembered between keys: which pad an arrow key aims is read from the
 * board's hidden arrows at that moment.
 */
#include "ui/board/KeyboardPlay.h"

#include "match/PadArrow.h"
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

// The way each arrow key points, which picks the pad arrow of that way.
struct ArrowKey {
    Qt::Key key;
    Direction direction;
    const char* name;

    Control on(int pad) const { return padArrowFor(pad, direction); }
};
constexpr ArrowKey arrowKeys[] = {
    { Qt::Key_Up, Direction::up, "Up" },
    { Qt::Key_Down, Direction::down, "Down" },
    { Qt::Key_Left, Direction::left, "Left" },
    { Qt::Key_Right, Direction::right, "Right" },
};
} // namespace

KeyboardPlay::KeyboardPlay(BoardWidget& board, QWidget& window)
    : QObject(&window)
    , m_board(board)
{
    for (const ControlKey& entry : controlKeys)
        m_board.control(entry.control)->setToolTip(entry.toolTip);
    for (const ArrowKey& entry : arrowKeys) {
        m_board.control(entry.on(1))
            ->setToolTip(QString("Pad 1: %1 (%1 arrow key)").arg(entry.name));
        m_board.control(entry.on(2))
            ->setToolTip(QString("Pad 2: %1 (%1 arrow key once pad 1 is chosen, or Shift+%1)")
                             .arg(entry.name));
    }
    window.installEventFilter(this);
}

bool KeyboardPlay::padChosen(int pad) const
{
    // The chosen arrow of a pad is the one hidden.
    return std::ranges::any_of(arrowKeys,
        [this, pad](const ArrowKey& entry) { return m_board.control(entry.on(pad))->isHidden(); });
}

std::optional<Control> KeyboardPlay::controlFor(const QKeyEvent& key) const
{
    // Keys on the numeric pad carry KeypadModifier, so it is dropped or its Enter and arrows would
    // match nothing. The other modifiers stay, which is why Ctrl+S finds no control.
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
            return entry.on(2);
        // With no arrow of pad 1 hidden, Up aims pad 1; once one is hidden, the same key aims pad
        // 2, even if pad 2 has been chosen too.
        if (modifiers == Qt::NoModifier)
            return entry.on(padChosen(1) ? 2 : 1);
    }
    return std::nullopt;
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto control = controlFor(*static_cast<QKeyEvent*>(event));
    // A key that stands for nothing is left to the window.
    if (!control)
        return false;
    // The key is used up whether or not the control accepts the press.
    m_board.control(*control)->pressByKey();
    return true;
}

} // namespace zorbel

#include "ui/board/BoardWidget.h"

#include "match/BoardLayout.h"
#include "match/BoardSpeech.h"
#include "ui/board/BoardAccessibility.h"
#include "ui/platform/ResourceFiles.h"
#include "ui/widgets/FittedText.h"
#include "ui/widgets/GameFonts.h"
#include "ui/widgets/ShownPicture.h"

#include <QEvent>
#include <QPainter>
#include <optional>

namespace zorbel {

namespace {
std::optional<Picture> pictureOf(Control control)
{
    using enum Control;
    switch (control) {
    case roll:
        return Picture::roll;
    case swap:
        return Picture::swap;
    case kick:
        return Picture::kick;
    case bounce:
        return Picture::bounce;
    case up1:
    case up2:
        return Picture::arrowUp;
    case down1:
    case down2:
        return Picture::arrowDown;
    case lefty1:
    case lefty2:
        return Picture::arrowLeft;
    case right1:
    case right2:
        return Picture::arrowRight;
    case goal:
        return Picture::goalFlag;
    case behind:
        return Picture::behindFlag;
    default:
        // The nine ball pictures stand in the same order as the nine ball controls.
        if (control >= ball1 && control <= ballbr)
            return static_cast<Picture>(static_cast<int>(Picture::ball1) + static_cast<int>(control)
                - static_cast<int>(ball1));
        return std::nullopt;
    }
}

// Dice and stopwatches stay centred on their boxes; every other label grows to the right.
bool centred(Control label)
{
    using enum Control;
    return label == die1 || label == die2 || label == w1 || label == w2;
}

// The two stopwatch faces' boxes in twips, under `w1` and `w2`.
constexpr QRect watchFaceBoxes[] = { { 360, 1410, 840, 1065 }, { 8310, 1410, 840, 1065 } };

struct LabelLook {
    QFont font;
    QColor colour;
    Qt::Alignment alignment;
};

LabelLook lookOf(Control label, ShownSize shown)
{
    using enum Control;
    const QColor white(255, 255, 255);
    const QColor highlightText(255, 255, 255);
    switch (label) {
    case arrow:
        return { gameFont(shown, "Fixedsys", 9, true), Qt::black, Qt::AlignCenter };
    case die1:
    case die2:
        return { gameFont(shown, "Times New Roman", 24, true), highlightText,
            Qt::AlignHCenter | Qt::AlignTop };
    case min:
    case sec1:
        return { gameFont(shown, "Times New Roman", 24, true), white,
            Qt::AlignLeft | Qt::AlignTop };
    case sec2:
        return { gameFont(shown, "Times New Roman", 24, true), highlightText,
            Qt::AlignLeft | Qt::AlignTop };
    case col:
        return { gameFont(shown, "Times New Roman", 15.75, true), highlightText,
            Qt::AlignLeft | Qt::AlignTop };
    case w1:
    case w2:
        return { gameFont(shown, "Times New Roman", 24, true), QColor(0x87, 0xBD, 0xBB),
            Qt::AlignHCenter | Qt::AlignTop };
    case p1:
    case p2:
        return { gameFont(shown, "Courier", 9.75, true), white, Qt::AlignLeft | Qt::AlignTop };
    default:
        return { gameFont(shown, "Small Fonts", 6.75, true), white, Qt::AlignLeft | Qt::AlignTop };
    }
}
} // namespace

BoardWidget::BoardWidget(ShownSize shown, QWidget* parent)
    : QWidget(parent)
    , m_shown(shown)
{
    // The stopwatch faces under the turn stopwatches, `watch1` and `watch2`.
    for (int i = 0; i < 2; ++i) {
        auto* watch = new QLabel(this);
        watch->setObjectName(i == 0 ? "watch1" : "watch2");
        watch->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_watchFaces[i] = watch;
    }
    for (int i = 0; i < controlCount; ++i)
        build(static_cast<Control>(i));
    buildReadouts();
    installBoardAccessibility();
    showAtSize(shown);
}

void BoardWidget::buildReadouts()
{
    const auto over = [this](std::initializer_list<Control> shownBy) {
        return [this, shownBy = std::vector(shownBy)] {
            QRect place;
            for (Control control : shownBy)
                place |= this->control(control)->geometry();
            return place;
        };
    };
    using enum Control;
    using Kind = BoardText::Kind;
    m_readouts = { new BoardText("clock", Kind::state, over({ min, col, sec2, sec1 }), this),
        new BoardText("panel1", Kind::state, over({ p1, g1, b1, t1, m1, bc1, fk1 }), this),
        new BoardText("panel2", Kind::state, over({ p2, g2, b2, t2, m2, bc2, fk2 }), this),
        new BoardText("dice", Kind::state, over({ die1, die2 }), this),
        new BoardText("ball", Kind::state, over({ ball1 }), this),
        new BoardText(
            "news", Kind::news, [this] { return rect(); }, this) };
}

std::vector<QObject*> BoardWidget::readableParts() const
{
    std::vector<QObject*> parts;
    for (int i = 0; i < controlCount; ++i) {
        if (takesClicks(static_cast<Control>(i)))
            parts.push_back(m_controls[std::size_t(i)]);
    }
    parts.insert(parts.end(), m_readouts.begin(), m_readouts.end());
    return parts;
}

void BoardWidget::showAtSize(ShownSize shown)
{
    if (m_shown == shown && m_pixelRatio == devicePixelRatioF())
        return;
    m_shown = shown;
    m_pixelRatio = devicePixelRatioF();
    setFixedSize(m_shown.size(twipsSize().width(), twipsSize().height()));
    for (std::size_t i = 0; i < m_watchFaces.size(); ++i) {
        const QRect box = watchFaceBoxes[i];
        m_watchFaces[i]->setPixmap(shownPicture(resourceFile(Picture::watch), m_shown, *this));
        m_watchFaces[i]->setGeometry(m_shown.rect(box.x(), box.y(), box.width(), box.height()));
    }
    for (int i = 0; i < controlCount; ++i)
        lookAtSize(static_cast<Control>(i));
    setBackground(m_scene, m_form);
}

void BoardWidget::build(Control control)
{
    const ControlDesign& design = designOf(control);
    auto* widget = new BoardControl(m_shown, this);
    widget->setAnswersPointer(takesClicks(control));
    if (takesClicks(control))
        widget->setAccessibleName(QString::fromStdString(boardSpeech::buttonName(control)));
    widget->setObjectName(
        QString::fromLatin1(controlName(control).data(), qsizetype(controlName(control).size())));
    m_places[static_cast<std::size_t>(control)] = { design.x, design.y };
    if (!pictureOf(control)) {
        const LabelLook look = lookOf(control, m_shown);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, look.colour);
        widget->setPalette(palette);
        widget->setAlignment(look.alignment);
        widget->setText(QString::fromLatin1(design.text.data(), qsizetype(design.text.size())));
        widget->setAttribute(Qt::WA_TranslucentBackground);
    }
    widget->setVisible(design.visible);
    connect(widget, &BoardControl::clicked, this, [this, control] { emit clicked(control); });
    m_controls[static_cast<std::size_t>(control)] = widget;
}

// The control's picture or font at the size shown, in its box at its place; a label that grew to
// hold its text grows again.
void BoardWidget::lookAtSize(Control control)
{
    const ControlDesign& design = designOf(control);
    BoardControl* widget = this->control(control);
    const QPoint place = m_places[static_cast<std::size_t>(control)];
    widget->setShownSize(m_shown);
    widget->setGeometry(m_shown.rect(place.x(), place.y(), design.width, design.height));
    if (const auto picture = pictureOf(control)) {
        widget->setPixmap(shownPicture(resourceFile(*picture), m_shown, *this));
        return;
    }
    const auto& name = m_names[control == Control::p1 ? 0 : 1];
    if ((control == Control::p1 || control == Control::p2) && name) {
        showName(control, *name);
        return;
    }
    widget->setFont(lookOf(control, m_shown).font);
    if (m_widened[static_cast<std::size_t>(control)])
        widen(control);
}

void BoardWidget::showName(Control nameLabel, const QString& name)
{
    const std::size_t player = nameLabel == Control::p1 ? 0 : 1;
    m_names[player] = name;
    showFitted(*control(nameLabel), name, lookOf(nameLabel, m_shown).font, m_shown);
    // The tool tip holds the whole name as well as the note.
    if (!m_nameNotes[player].isEmpty())
        control(nameLabel)->setToolTip(name + " (" + m_nameNotes[player] + ")");
}

QString BoardWidget::name(Control nameLabel) const
{
    return m_names[nameLabel == Control::p1 ? 0 : 1].value_or(QString());
}

void BoardWidget::setNameNote(Control nameLabel, const QString& note)
{
    const std::size_t player = nameLabel == Control::p1 ? 0 : 1;
    if (m_nameNotes[player] == note)
        return;
    m_nameNotes[player] = note;
    showName(nameLabel, m_names[player].value_or(QString()));
}

void BoardWidget::showText(Control label, const QString& text)
{
    control(label)->setText(text);
    m_widened[static_cast<std::size_t>(label)] = true;
    widen(label);
}

void BoardWidget::widen(Control label)
{
    BoardControl* widget = control(label);
    const ControlDesign& design = designOf(label);
    const int designed = m_shown.pixels(design.width);
    const int width = std::max(designed, widget->sizeHint().width());
    if (centred(label))
        widget->setGeometry(m_shown.pixels(design.x) - (width - designed) / 2, widget->y(), width,
            widget->height());
    else
        widget->resize(width, widget->height());
}

void BoardWidget::moveControl(Control control, int x, int y)
{
    m_places[static_cast<std::size_t>(control)] = { x, y };
    this->control(control)->move(m_shown.point(x, y));
}

void BoardWidget::setBackground(int scene, SceneForm form)
{
    m_scene = scene;
    m_form = form;
    m_background = shownPicture(sceneFile(scene, form), m_shown, *this);
    update();
}

void BoardWidget::showWatchFaces(bool shown)
{
    for (QLabel* watch : m_watchFaces)
        watch->setVisible(shown);
}

bool BoardWidget::event(QEvent* event)
{
    // On a screen of another scale factor the pictures are taken again for its pixels.
    if (event->type() == QEvent::ScreenChangeInternal)
        showAtSize(m_shown);
    return QWidget::event(event);
}

void BoardWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
}

} // namespace zorbel

/*
 * Builds each notice from a fixed design and closes it on a click or key where the design allows.
 * designOf gives the measures in twips, and the constructor turns them into pixels with the
 * board's ShownSize, lays the picture and then the labels on it, and places the window. Each label
 * is kept in m_labels with its kind, which tells setLabelText how a later text is to be shown. A
 * sentence label can also change the height of the whole window.
 */
#include "ui/board/NoticeWindow.h"

#include "match/BoardSpeech.h"
#include "ui/platform/ResourceFiles.h"
#include "ui/widgets/FittedText.h"
#include "ui/widgets/GameFonts.h"
#include "ui/widgets/ShownPicture.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace zorbel {

namespace {
const QColor darkRed(192, 0, 0);
// Our own sentence on the pink end notice: a deeper red than the notice's words, which would be
// too faint there for a sentence that must be read.
const QColor deepRed(128, 0, 0);
// Added to the clock's time at opening: an end notice opened at 5000 heeds closing keys from 6000,
// while the other notices heed them at once.
constexpr Millis endNoticeKeyGrace = 1000;
} // namespace

// One label of a notice as it was designed.
struct NoticeLabelDesign {
    const char* name;
    QRect twips; // an empty size: the label sizes itself to its text
    const char* text;
    QFont font;
    bool wraps = false; // a sentence that takes as many lines as it needs in its box
    QColor colour = darkRed;
};

namespace {

// The designs fill this by position, so the order of the fields matters to designOf and
// breakNotice.
struct NoticeDesign {
    QSize twips;
    QPoint offset;
    Picture picture;
    QColor background;
    bool closesOnClick;
    std::vector<NoticeLabelDesign> labels;
};

// The three quarter breaks share everything but their words and the label's box.
NoticeDesign breakNotice(const char* text, QRect label, ShownSize shown)
{
    return { { 2820, 2010 }, { 3390, 3725 }, Picture::crowd, QColor(255, 192, 192), true,
        { { "Label1", label, text, gameFont(shown, "Comic Sans MS", 15.75) } } };
}

// Labels designed with an empty text are placeholders for setLabelText to fill. Fonts are made for
// the size shown, so a design holds for that size alone.
NoticeDesign designOf(Notice notice, ShownSize shown)
{
    const QFont comic = gameFont(shown, "Comic Sans MS", 12);
    switch (notice) {
    case Notice::FormGoal:
        return { { 2820, 2010 }, { 3395, 3725 }, Picture::crowd, Qt::black, false,
            { { "Label1", { 420, 1440, 1935, 315 }, "", comic },
                { "Label2", { 1050, 1680, 0, 0 }, "4  Eva", comic } } };
    case Notice::FormPoint1:
        return { { 2820, 2010 }, { 3395, 3725 }, Picture::fanWaving, Qt::black, false,
            { { "Label1", { 1000, 1150, 0, 0 }, "Yippee!", comic } } };
    case Notice::FormPoint2:
        return { { 2820, 2010 }, { 3395, 3725 }, Picture::fanGrinning, Qt::black, false,
            { { "Label1", { 1000, 1155, 0, 0 }, "Beauty!", comic } } };
    // Without labels, so setLabelText has no effect on this notice.
    case Notice::Form3:
        return { { 1590, 2280 }, { 3990, 3380 }, Picture::umpireLeft, Qt::black, false, {} };
    case Notice::Form4:
        return {
            { 1590, 2280 }, { 3990, 3380 }, Picture::umpireRight, Qt::black, false,
            { { "Label1", { 120, 1440, 0, 0 }, "", gameFont(shown, "Times New Roman", 24, true) } }
        };
    case Notice::Form1st:
        return breakNotice("1\\4  Time", { 720, 1510, 1395, 435 }, shown);
    case Notice::Form2nd:
        return breakNotice("1\\2  Time", { 720, 1515, 1395, 435 }, shown);
    case Notice::Form3rd:
        return breakNotice("3\\4  Time", { 690, 1510, 1455, 435 }, shown);
    case Notice::FormEnd:
        // Label3 starts at 2040, below the designed height of 2010, so it has no room until
        // showSentence makes the notice taller.
        return { { 2820, 2010 }, { 3395, 3725 }, Picture::crowd, QColor(255, 192, 192), true,
            { { "Label1", { 430, 1440, 1935, 315 }, "Congratulations", comic },
                { "Label2", { 450, 1680, 1950, 345 }, "", comic },
                // Says so when the match could not be saved; the notice grows to hold it.
                { "Label3", { 150, 2040, 2520, 0 }, "", gameFont(shown, "Arial", 9, true), true,
                    deepRed } } };
    }
    return {};
}
} // namespace

NoticeWindow::NoticeWindow(
    Notice notice, ShownSize shown, QWidget* mainWindow, const Scheduler& clock)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint)
    , m_shown(shown)
    , m_clock(clock)
    , m_keysCloseFrom(clock.now() + (notice == Notice::FormEnd ? endNoticeKeyGrace : 0))
{
    const NoticeDesign design = designOf(notice, shown);
    setObjectName(
        QString::fromLatin1(noticeName(notice).data(), qsizetype(noticeName(notice).size())));
    setAccessibleName(QString::fromStdString(boardSpeech::noticeTitle(notice)));
    // Closing destroys the window, so whoever keeps a pointer to it needs one that notices, such
    // as a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(m_shown.size(design.twips.width(), design.twips.height()));
    // Taken after the size is set and before any label is built, because buildLabel can call
    // showSentence, which measures against it.
    m_designedHeight = height();
    m_offset = design.offset;
    m_closesOnClick = design.closesOnClick;

    // The picture comes before the labels: later children stack above earlier ones, and the
    // picture label covers the whole notice.
    buildBackground(design.background, design.picture);
    for (const NoticeLabelDesign& labelDesign : design.labels)
        buildLabel(labelDesign);
    placeOver(mainWindow);
}

void NoticeWindow::buildBackground(const QColor& colour, Picture picture)
{
    QPalette palette;
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    setAutoFillBackground(true);
    auto* pictureLabel = new QLabel(this);
    pictureLabel->setPixmap(shownPicture(resourceFile(picture), m_shown, *this));
    pictureLabel->setGeometry(rect());
    pictureLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Lets clicks through to the notice itself, whose mouseReleaseEvent decides whether to close.
    pictureLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void NoticeWindow::buildLabel(const NoticeLabelDesign& design)
{
    auto* label = new QLabel(design.text, this);
    label->setObjectName(design.name);
    label->setFont(design.font);
    QPalette labelPalette = label->palette();
    labelPalette.setColor(QPalette::WindowText, design.colour);
    label->setPalette(labelPalette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QRect& box = design.twips;
    if (box.width() > 0) {
        label->setGeometry(m_shown.rect(box.x(), box.y(), box.width(), box.height()));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        label->setWordWrap(design.wraps);
    } else {
        label->move(m_shown.point(box.x(), box.y()));
        label->adjustSize();
    }
    // Wrapping is asked first, since a sentence has a box too. Only the width tells a box from
    // none: 2520 by 0 with wrapping is a sentence, 1935 by 315 is fitted, and 0 by 0 is sized.
    const LabelKind kind = design.wraps ? LabelKind::sentence
        : box.width() > 0               ? LabelKind::fitted
                                        : LabelKind::sized;
    // The designed font is kept beside the label so that a later text is fitted from it, not from
    // the font left by the text before.
    m_labels.insert(design.name, { label, design.font, kind });
    if (kind == LabelKind::sentence)
        showSentence(*label, design.text);
}

void NoticeWindow::setLabelText(const QString& name, const QString& text)
{
    // An unknown name yields a default entry with a null label, and the call is then ignored.
    const ShownLabel shown = m_labels.value(name);
    if (!shown.label)
        return;
    switch (shown.kind) {
    case LabelKind::fitted:
        showFitted(*shown.label, text, shown.designedFont, m_shown);
        break;
    case LabelKind::sentence:
        showSentence(*shown.label, text);
        break;
    case LabelKind::sized:
        shown.label->setText(text);
        break;
    }
}

void NoticeWindow::showSentence(QLabel& label, const QString& text)
{
    label.setText(text);
    label.setToolTip(text); // a word longer than the notice is wide, a long name, is cut there
    // The text must be set by now, as the wrapped height is worked out from it and from the width
    // of the box.
    label.setFixedHeight(text.isEmpty() ? 0 : label.heightForWidth(label.width()));
    label.setVisible(!text.isEmpty());
    const int bottomMargin = m_shown.pixels(90);
    // QRect's bottom() is the last row inside, hence the + 1. With a designed height of 134
    // pixels, a label 30 high starting at 136 and a margin of 6, the notice becomes 172 high. A
    // short sentence never makes it lower than designed, and an empty one brings the designed
    // height back.
    setFixedHeight(text.isEmpty()
            ? m_designedHeight
            : std::max(m_designedHeight, label.geometry().bottom() + 1 + bottomMargin));
}

void NoticeWindow::placeOver(const QWidget* mainWindow)
{
    // A window's pos() includes its frame, so the offset runs from the outer corner. Without a
    // main window the notice stays where it is.
    if (mainWindow)
        move(mainWindow->pos() + m_shown.point(m_offset.x(), m_offset.y()));
}

void NoticeWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_closesOnClick && event->button() == Qt::LeftButton)
        close();
    // Still valid after close(), because deletion on closing waits for the event loop.
    QWidget::mouseReleaseEvent(event);
}

void NoticeWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool closingKey = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space
        || key == Qt::Key_Escape;
    // Repeats of a held key are refused for every notice, however long it has been open; a fresh
    // press counts from m_keysCloseFrom itself onwards.
    const bool meantForTheNotice = !event->isAutoRepeat() && m_clock.now() >= m_keysCloseFrom;
    if (m_closesOnClick && closingKey && meantForTheNotice)
        close();
    else
        QWidget::keyPressEvent(event);
}

} // namespace zorbel

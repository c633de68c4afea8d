#include "ui/windows/SetupErrorWindow.h"

#include "ui/platform/ResourceFiles.h"
#include "ui/widgets/GameFonts.h"
#include "ui/widgets/PrintSurface.h"
#include "ui/widgets/ShownPicture.h"
#include "ui/widgets/ToolWindowFrame.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

namespace zorbel {

namespace {
const QColor red(255, 0, 0);
constexpr int textLeft = 360; // twips, where every printed line starts
constexpr int okLeft = 1440;
constexpr int okTop = 4520;
constexpr int problemGap = 120; // twips between Continue, the name's line and the window's edge

// The sentence with every word too wide for a line of its own (a long name without spaces)
// shortened with "…", so that wrapping can always keep it inside the room.
QString brokenToFit(const QString& sentence, const QFontMetrics& metrics, int room)
{
    QStringList words = sentence.split(' ');
    for (QString& word : words)
        word = metrics.elidedText(word, Qt::ElideMiddle, room);
    return words.join(' ');
}
} // namespace

SetupErrorWindow::SetupErrorWindow(QWidget* dialog, ShownSize shown, const QString& nameProblem)
    : QWidget(dialog, toolWindowFlags(TitleBar::captionOnly))
    , m_surface(new PrintSurface(shown, this))
    , m_nameProblem(new QLabel(nameProblem, this))
    , m_ok(new QLabel(this))
{
    setObjectName("Form6");
    new ToolWindowFrame(*this);
    setWindowTitle("New Game Settings error...");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(shown.size(4680, 5055));
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    printRules(shown);
    placeContinue(shown);
    tellNameProblem(shown, nameProblem);
    m_surface->setGeometry(rect()); // over the room the name's line may have added
}

void SetupErrorWindow::printRules(ShownSize shown)
{
    m_surface->setGeometry(rect());
    m_surface->setFont(gameFont(shown, "Times New Roman", 12));
    m_surface->setTextColour(red);
    const char* const lines[] = { "Number of Players?", "You should have 1 or 2 Players Checked.",
        "Player One Name?", "Enter in any name except  (Computer)", "Player Two Name?",
        "In One Player mode Player Two must be", "(Computer). In Two Player mode Player",
        "Two must be different from Player One.", "Quarter Length?",
        "Must be showing 1,2,3 or 4 minutes.", "Timer Setting?",
        "Must be either Checked On or Off." };
    // Each rule is a question and its explanation; the lines step 300 and 400 twips in turn.
    int top = 225;
    for (int i = 0; i < 12; ++i) {
        m_surface->print(textLeft, top, lines[i]);
        top += i % 2 == 0 ? 300 : 400;
    }
}

void SetupErrorWindow::placeContinue(ShownSize shown)
{
    m_ok->setObjectName("ok");
    m_ok->setAccessibleName("Continue");
    m_ok->setPixmap(shownPicture(resourceFile(Picture::continueButton), shown, *this));
    m_ok->move(shown.point(okLeft, okTop));
    m_ok->adjustSize();
}

// A name that cannot be a player is told under Continue, in room the window grows to hold, so it
// never covers the rules or the button however many lines it takes.
void SetupErrorWindow::tellNameProblem(ShownSize shown, const QString& nameProblem)
{
    m_nameProblem->setObjectName("nameProblem");
    m_nameProblem->setFont(gameFont(shown, "Times New Roman", 12));
    m_nameProblem->setWordWrap(true);
    m_nameProblem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette problemPalette;
    problemPalette.setColor(QPalette::WindowText, red);
    m_nameProblem->setPalette(problemPalette);
    const int left = shown.pixels(textLeft);
    const int room = width() - 2 * left;
    const QString broken = brokenToFit(nameProblem, m_nameProblem->fontMetrics(), room);
    m_nameProblem->setText(broken);
    m_nameProblem->setToolTip(broken == nameProblem ? QString() : nameProblem);
    const int problemTop = m_ok->geometry().bottom() + 1 + shown.pixels(problemGap);
    m_nameProblem->setGeometry(left, problemTop, room, m_nameProblem->heightForWidth(room));
    m_nameProblem->setVisible(!nameProblem.isEmpty());
    if (!nameProblem.isEmpty())
        setFixedHeight(
            std::max(height(), m_nameProblem->geometry().bottom() + 1 + shown.pixels(problemGap)));
}

QString SetupErrorWindow::nameProblem() const
{
    return m_nameProblem->isHidden() ? QString() : m_nameProblem->text();
}

void SetupErrorWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_ok->geometry().contains(event->position().toPoint()))
        proceed();
    QWidget::mouseReleaseEvent(event);
}

void SetupErrorWindow::keyPressEvent(QKeyEvent* event)
{
    // Continue is the window's one button: Enter, Space and Escape all press it.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
        proceed();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void SetupErrorWindow::proceed()
{
    // The dialog takes over before this window goes, so the main window never comes between.
    emit continued();
    close();
}

} // namespace zorbel

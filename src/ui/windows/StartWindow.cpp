/*
 * Builds a parentless window of fixed size, prints a table of welcome lines on its child surface
 * and signals once when it has first been painted. The constructor does all the printing, so the
 * text is in place before the window can be shown. The first paint event then queues the signal
 * through the event loop.
 */
#include "ui/windows/StartWindow.h"

#include "ui/widgets/GameFonts.h"
#include "ui/widgets/PrintSurface.h"

#include <QTimer>

namespace zorbel {

namespace {
// Positions are in twips: the starred line begins at 540, 180 to the left of the others at 720.
struct WelcomeLine {
    int left;
    int top;
    const char* text;
};
// Lines of a paragraph are 300 twips apart, paragraphs 600; a line starting "* " stands out.
const WelcomeLine welcome[] = {
    { 720, 300, "An Australian Rules Football Simulator." },
    { 540, 900,
        "* Click Roll, Click Direction Pads for where you want the kick to go then Click Kick. "
        "Play" },
    { 720, 1200,
        "against the computer and watch and learn. With the Timer on, the Difficulty setting "
        "begins" },
    { 720, 1500, "as Beginner where you have 10 seconds to decide upon your move." },
    { 720, 2100,
        "You have a choice of  1, 2, 3 or 4  minutes per quarter of playing time,  and at  4  "
        "minute" },
    { 720, 2400,
        "quarters,  I myself have scored  180  points against the computer with around  120 "
        "Stats." },
    { 720, 2700,
        "On an average when,  you become reasonably good, it's not hard to keep your "
        "averages" },
    { 720, 3000,
        "around 90 / 100. I've had a lot of fun and late nights creating and playing Zorbel," },
    { 720, 3300,
        "and I hope you enjoy playing the game as much as my family and friends have done." },
    { 720, 3900, "Runs full screen in 640*480 resolution." },
};
} // namespace

StartWindow::StartWindow(ShownSize shown)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_surface(new PrintSurface(shown, this))
{
    setObjectName("FormStart");
    // With no parent to delete it, the window frees itself on closing, so it must be created with
    // new and not used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(shown.size(twipsSize().width(), twipsSize().height()));
    // This follows setFixedSize because rect() must already have the final size; nothing here
    // resizes the surface later.
    m_surface->setGeometry(rect());
    m_surface->setFont(gameFont(shown, "Times New Roman", 12));
    m_surface->setTextColour(palette().color(QPalette::WindowText));
    printWelcome();
}

void StartWindow::printWelcome()
{
    for (const WelcomeLine& line : welcome)
        m_surface->print(line.left, line.top, line.text);
}

void StartWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Later repaints, as when the window is uncovered, stop here, so the signal goes out at most
    // once.
    if (m_drawn)
        return;
    m_drawn = true;
    // The text is painted with this window, and reaches the screen once the painting is done.
    QTimer::singleShot(0, this, &StartWindow::drawn);
}

} // namespace zorbel

/*
 * Lists the kept replays, plays the chosen one on the main board and opens its analysis. Whether
 * m_playback exists decides if the window is watching, and the controls are set from it and the
 * driver. watch() hands a new playback to the stage and the driver; the driver's signals lead back
 * to showState, while the buttons and the slider act on the driver and the playback directly. The
 * driver must let go of a playback before it is destroyed, and the stage must put the board back.
 * The stage and the save folder are held by reference and must outlive the window.
 */
#include "ui/windows/ReplaysWindow.h"

#include "game/ReplayPlayback.h"
#include "ui/replay/ReplayStage.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/GameFonts.h"
#include "ui/widgets/ShownSizeStyle.h"
#include "ui/widgets/ToolWindowFrame.h"
#include "ui/widgets/WindowKeys.h"
#include "ui/windows/AnalysisWindow.h"
#include "ui/windows/BesideTheBoard.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QTreeWidget>

namespace zorbel {

namespace {
// Each number serves as both caption and value: 4 is listed as "4x" and reaches the driver as 4.
constexpr int speeds[] = { 1, 2, 4, 8 };

QString qString(const std::string& text)
{
    return QString::fromStdString(text);
}

// "12:05": minutes and seconds of virtual time.
QString minutesAndSeconds(Millis time)
{
    // Part seconds are dropped: 725999 ms gives 725 s, so 12 minutes and 5 seconds, the 5 padded
    // to "05".
    const Millis seconds = time / 1000;
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

// An ampersand in the caption makes the next letter the button's Alt shortcut.
QPushButton* button(QWidget* parent, ShownSize shown, const char* name, const char* caption)
{
    auto* push = new QPushButton(caption, parent);
    push->setObjectName(name);
    followShownSize(*push, shown);
    return push;
}
} // namespace

ReplaysWindow::ReplaysWindow(QWidget* mainWindow, ShownSize shown, const SaveFolder& saveFolder,
    ReplayStage& stage, Scheduler& clock)
    : QWidget(mainWindow, toolWindowFlags(TitleBar::closeBox))
    , m_mainWindow(mainWindow)
    , m_shown(shown)
    , m_saveFolder(saveFolder)
    , m_stage(stage)
    , m_driver(clock)
    , m_list(new QTreeWidget(this))
    , m_note(new QLabel(this))
    , m_watch(button(this, shown, "Watch", "&Watch"))
    , m_analyse(button(this, shown, "Analyse", "&Analyse"))
    , m_pause(button(this, shown, "Pause", "&Pause"))
    , m_nextTurn(button(this, shown, "NextTurn", "&Next Turn"))
    , m_showList(button(this, shown, "List", "&List"))
    , m_speed(new QComboBox(this))
    , m_position(new QSlider(Qt::Horizontal, this))
    , m_time(new QLabel(this))
    , m_playControls(new QWidget(this))
{
    setObjectName("FormReplays");
    new ToolWindowFrame(*this);
    setWindowTitle("Replays");
    // The window is deleted on closing, so it must be made with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(gameFont(shown, "MS Sans Serif", 8.25));
    buildList();
    QLabel* speedLabel = buildSpeedChoice();
    buildPosition();
    auto* exit = button(this, shown, "Exit", "E&xit");
    layOutPlayControls(*speedLabel);
    layOutWindow(*exit);
    connectControls(*exit);
    connectKeys();

    // The list is filled before showList and showState, which then set the window for choosing, as
    // no playback exists yet.
    listReplays();
    showList(true);
    showState();
}

void ReplaysWindow::buildList()
{
    m_list->setObjectName("ReplayList");
    m_list->setHeaderLabels({ "Kept", "Players", "Final Score", "Quarters" });
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setMinimumSize(m_shown.size(9000, 1800));
    // Six rows and a scroll bar, not the taller list a tree asks for by itself: short enough to
    // stand under the board on a screen of 768 lines at Normal.
    m_list->setMaximumHeight(m_list->minimumHeight());
    // The players take the room the other columns leave, a long name cut short with "...".
    m_list->header()->setStretchLastSection(false);
    // These three columns are as wide as their contents; column 1, the players, is stretched
    // below.
    for (int column : { 0, 2, 3 })
        m_list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_note->setObjectName("ReplayNote");
    m_note->setWordWrap(true);
}

QLabel* ReplaysWindow::buildSpeedChoice()
{
    m_speed->setObjectName("Speed");
    // The box is filled before connectControls runs, so the choice Qt makes on the first entry
    // does not call setSpeed.
    for (int times : speeds)
        m_speed->addItem(QString("%1x").arg(times), times);
    followShownSize(*m_speed, m_shown);
    auto* speedLabel = new QLabel("&Speed", this);
    // With the box as its buddy, the label's Alt+S moves the focus there.
    speedLabel->setBuddy(m_speed);
    return speedLabel;
}

void ReplaysWindow::buildPosition()
{
    m_position->setObjectName("Position");
    m_position->setAccessibleName("Position");
    // The slider counts milliseconds of the replay: a page is one minute, a single step five
    // seconds.
    m_position->setPageStep(60000);
    m_position->setSingleStep(5000);
    m_time->setObjectName("Time");
}

// While a replay plays: the position, then the controls that play it.
void ReplaysWindow::layOutPlayControls(QLabel& speedLabel)
{
    auto* position = new QHBoxLayout;
    position->addWidget(m_position, 1);
    position->addWidget(m_time);
    auto* controls = new QHBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*> { m_pause, m_nextTurn })
        controls->addWidget(control);
    controls->addSpacing(m_shown.pixels(120));
    controls->addWidget(&speedLabel);
    controls->addWidget(m_speed);
    controls->addStretch();
    controls->addWidget(m_showList);
    // Laying the widgets out here makes them children of m_playControls, so hiding that one widget
    // hides the position, the buttons and the speed together, List among them.
    auto* playing = new QVBoxLayout(m_playControls);
    playing->setContentsMargins(0, 0, 0, 0);
    playing->addLayout(position);
    playing->addLayout(controls);
}

// Choosing: the list, what it says of a replay refused, Watch; Exit either way.
void ReplaysWindow::layOutWindow(QPushButton& exit)
{
    auto* foot = new QHBoxLayout;
    foot->addWidget(m_watch);
    foot->addWidget(m_analyse);
    foot->addStretch();
    foot->addWidget(&exit);
    auto* layout = new QVBoxLayout(this);
    // Keeps the window at the size its visible contents ask for, so it shrinks when the list folds
    // away and grows when it returns.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_note);
    layout->addWidget(m_playControls);
    layout->addLayout(foot);
}

void ReplaysWindow::connectControls(QPushButton& exit)
{
    connect(m_watch, &QPushButton::clicked, this, &ReplaysWindow::watch);
    connect(m_analyse, &QPushButton::clicked, this, &ReplaysWindow::analyseChosen);
    // Enter on the list comes up to the window's keys; a double click watches too.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &ReplaysWindow::watch);
    connect(m_pause, &QPushButton::clicked, this, &ReplaysWindow::pauseOrPlay);
    connect(m_nextTurn, &QPushButton::clicked, this, &ReplaysWindow::nextTurn);
    connect(&exit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_showList, &QPushButton::clicked, this, [this] {
        showList(true);
        m_list->setFocus();
    });
    connect(m_speed, &QComboBox::currentIndexChanged, this,
        [this] { m_driver.setSpeed(m_speed->currentData().toInt()); });
    // Fires for changes made in code too, so watch() and showState block the slider's signals
    // while they set it.
    connect(m_position, &QSlider::valueChanged, this, &ReplaysWindow::seek);
    connect(&m_driver, &ReplayDriver::moved, this, &ReplaysWindow::showState);
    connect(&m_driver, &ReplayDriver::ended, this, &ReplaysWindow::showState);
}

// Enter watches the replay chosen while the list shows; otherwise it presses the button that
// holds the focus, if any. Escape closes the window.
void ReplaysWindow::connectKeys()
{
    m_watch->setDefault(true);
    new WindowKeys(
        *this, [this] { close(); },
        [this] {
            if (m_list->isVisible())
                watch();
        });
    new FocusFrame(*this, m_shown);
}

ReplaysWindow::~ReplaysWindow()
{
    // Covers a window destroyed without being closed, for instance along with its parent. After a
    // normal close the playback is already gone and the board is not put back twice.
    stopWatching();
}

void ReplaysWindow::listReplays()
{
    m_kept = keptReplayList(m_saveFolder);
    for (const KeptReplay& kept : m_kept) {
        // Row n of the list stands for m_kept[n], and chosenReplay relies on it. Sorting the list,
        // or changing m_kept alone, would pick the wrong replay.
        auto* row = new QTreeWidgetItem(m_list,
            { qString(kept.keptAt()), qString(kept.players()), qString(kept.finalScore()),
                qString(kept.quarterLength()) });
        // The players' column may be cut short, so the tooltip holds the full text.
        row->setToolTip(1, row->text(1));
    }
    if (m_kept.empty()) {
        m_note->setText("No match has been kept yet: every match played to its end is kept here.");
        return;
    }
    m_list->setCurrentItem(m_list->topLevelItem(0));
    m_list->setFocus();
}

// The pointer leads into m_kept and holds as long as that vector is not changed. Callers
// dereference the entry's replay at once, relying on replayRefusal having found nothing against
// it.
KeptReplay* ReplaysWindow::chosenReplay()
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    // No current row gives -1, as when the list is empty.
    if (row < 0)
        return nullptr;
    KeptReplay& kept = m_kept[static_cast<std::size_t>(row)];
    if (const auto refusal = replayRefusal(m_saveFolder, kept)) {
        m_note->setText(qString(*refusal));
        return nullptr;
    }
    m_note->clear();
    return &kept;
}

void ReplaysWindow::watch()
{
    KeptReplay* chosen = chosenReplay();
    if (!chosen)
        return;
    const KeptReplay& kept = *chosen;
    // From one replay straight to the next: the match in play stays aside between them.
    auto next = std::make_unique<ReplayPlayback>(*kept.replay);
    // The order protects the old playback's users: the driver drops it, the stage turns to the new
    // one, and then the assignment destroys it.
    m_driver.drive(nullptr);
    m_stage.show(*next);
    m_playback = std::move(next);
    m_driver.drive(m_playback.get());
    {
        // Setting the range can move the value as well, and either change would otherwise call
        // seek.
        const QSignalBlocker quiet(m_position);
        m_position->setRange(0, static_cast<int>(m_playback->length()));
        m_position->setValue(0);
    }
    setWindowTitle(qString("Replay: " + kept.players()));
    // Needs m_playback already set, since that is what makes the play controls visible.
    showList(false);
    m_driver.play();
    // Enables Pause, which could not take the focus on the next line while disabled.
    showState();
    m_pause->setFocus();
}

void ReplaysWindow::analyseChosen()
{
    KeptReplay* chosen = chosenReplay();
    if (!chosen)
        return;
    const KeptReplay& kept = *chosen;
    auto* analysis = new AnalysisWindow(this, m_shown, analyseMatch(*kept.replay));
    connect(analysis, &AnalysisWindow::kickChosen, this, &ReplaysWindow::goToKick);
    // Like the replays, the analysis leaves the board it seeks on in view where the screen can.
    placeBesideMainWindow(*analysis);
    analysis->show();
    analysis->activateWindow();
}

void ReplaysWindow::goToKick(Millis at)
{
    if (!m_playback)
        watch();
    // watch() may have been refused, or nothing may be chosen; then there is nothing to seek in.
    if (!m_playback)
        return;
    m_driver.pause();
    // One millisecond early, so the kick is still to come: a kick at 5000 seeks to 4999, and one
    // at 0 stays at 0 rather than going to -1.
    m_playback->seek(std::max<Millis>(0, at - 1));
    showState();
}

void ReplaysWindow::pauseOrPlay()
{
    if (!m_playback)
        return;
    if (m_driver.playing()) {
        m_driver.pause();
    } else {
        // Played to its end, it plays again from the start.
        if (m_playback->atEnd())
            m_playback->seek(0);
        m_driver.play();
    }
    showState();
}

void ReplaysWindow::nextTurn()
{
    if (!m_playback)
        return;
    // Remembered before the pause, so that a replay that was running goes on after the step and a
    // paused one stays paused.
    const bool playing = m_driver.playing();
    m_driver.pause();
    m_playback->stepToNextTurn();
    if (playing)
        m_driver.play();
    showState();
}

// Reached when the user moves the slider. The position is in milliseconds, the unit the slider's
// range was set in.
void ReplaysWindow::seek(int position)
{
    if (!m_playback)
        return;
    const bool playing = m_driver.playing();
    m_driver.pause();
    m_playback->seek(position);
    if (playing)
        m_driver.play();
    showState();
}

void ReplaysWindow::stopWatching()
{
    // The driver lets go first, before the playback it may be using is reset.
    m_driver.drive(nullptr);
    if (!m_playback)
        return;
    // Reached when a replay is on the board, so the stage is asked to put back the board once for
    // each watching spell.
    m_stage.putBack();
    m_playback.reset();
}

void ReplaysWindow::showState()
{
    const bool watching = m_playback != nullptr;
    m_pause->setEnabled(watching);
    m_showList->setEnabled(watching);
    // The order of the test matters: without a playback the second half would dereference null.
    m_nextTurn->setEnabled(watching && !m_playback->atEnd());
    m_position->setEnabled(watching);
    // A replay that has ended is not playing, so the button offers Play, and pauseOrPlay then
    // starts it again from 0.
    m_pause->setText(m_driver.playing() ? "&Pause" : "&Play");
    if (!watching) {
        m_time->setText(minutesAndSeconds(0) + " / " + minutesAndSeconds(0));
        return;
    }
    // Without this, following the replay would call seek, which calls showState again.
    const QSignalBlocker quiet(m_position);
    m_position->setValue(static_cast<int>(m_playback->position()));
    m_time->setText(minutesAndSeconds(m_playback->position()) + " / "
        + minutesAndSeconds(m_playback->length()));
}

// Showing the list does not stop the replay: the play controls depend on the playback, not on
// `shown`, so both can be visible at once.
void ReplaysWindow::showList(bool shown)
{
    const bool watching = m_playback != nullptr;
    m_list->setVisible(shown);
    m_note->setVisible(shown);
    m_watch->setVisible(shown);
    m_watch->setDefault(shown);
    m_analyse->setVisible(shown);
    m_playControls->setVisible(watching);
    m_showList->setVisible(!shown);
}

void ReplaysWindow::closeEvent(QCloseEvent* event)
{
    // The board is given back as the window closes, not later when the window is deleted.
    stopWatching();
    QWidget::closeEvent(event);
}

void ReplaysWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    placeBesideMainWindow(*this);
}

bool ReplaysWindow::event(QEvent* event)
{
    // The window takes the size of what it shows; it moves to where that size has room.
    if (event->type() == QEvent::LayoutRequest && isVisible()) {
        // The base class deals with the request before the window is moved. While the window is
        // hidden this is skipped, as showEvent places it.
        const bool handled = QWidget::event(event);
        placeBesideMainWindow(*this);
        return handled;
    }
    return QWidget::event(event);
}

void ReplaysWindow::placeBesideMainWindow(QWidget& window)
{
    const QScreen* screen = m_mainWindow->screen();
    if (!screen)
        return;
    // The frame the window manager adds stands around the window's own size.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    // The size comes from the hint, so it also serves a window not yet shown. A hint of 600 by 400
    // with a frame adding 10 and 30 asks for room of 610 by 430.
    const QSize size = window.sizeHint().expandedTo(window.minimumSize()) + frame;
    const BesideTheBoard place = placeBesideTheBoard(
        screen->availableGeometry(), m_mainWindow->frameGeometry(), size, m_shown.pixels(60));
    // Both sides are the corner of the outer frame, which is also what move() sets for a window,
    // so a main window already in place is left alone.
    if (place.board != m_mainWindow->frameGeometry().topLeft())
        m_mainWindow->move(place.board);
    window.move(place.window);
}

} // namespace zorbel

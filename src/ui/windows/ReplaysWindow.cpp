#include "ui/windows/ReplaysWindow.h"

#include "game/ReplayPlayback.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/GameFonts.h"
#include "ui/widgets/ShownSizeStyle.h"
#include "ui/widgets/ToolWindowFrame.h"
#include "ui/widgets/WindowKeys.h"
#include "ui/windows/ReplayStage.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QTreeWidget>

namespace zorbel {

namespace {
constexpr int speeds[] = { 1, 2, 4, 8 };

QString qString(const std::string& text)
{
    return QString::fromStdString(text);
}

// "12:05": minutes and seconds of virtual time.
QString minutesAndSeconds(Millis time)
{
    const Millis seconds = time / 1000;
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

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
    , m_pause(button(this, shown, "Pause", "&Pause"))
    , m_nextTurn(button(this, shown, "NextTurn", "&Next Turn"))
    , m_speed(new QComboBox(this))
    , m_position(new QSlider(Qt::Horizontal, this))
    , m_time(new QLabel(this))
{
    setObjectName("FormReplays");
    new ToolWindowFrame(*this);
    setWindowTitle("Replays");
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(gameFont(shown, "MS Sans Serif", 8.25));

    m_list->setObjectName("ReplayList");
    m_list->setHeaderLabels({ "Kept", "Players", "Final Score", "Quarters" });
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setMinimumSize(shown.size(9600, 2700));
    m_note->setObjectName("ReplayNote");
    m_note->setWordWrap(true);
    m_speed->setObjectName("Speed");
    for (int times : speeds)
        m_speed->addItem(QString("%1x").arg(times), times);
    followShownSize(*m_speed, shown);
    auto* speedLabel = new QLabel("&Speed", this);
    speedLabel->setBuddy(m_speed);
    m_position->setObjectName("Position");
    m_position->setAccessibleName("Position");
    m_position->setPageStep(60000);
    m_position->setSingleStep(5000);
    m_time->setObjectName("Time");
    auto* exit = button(this, shown, "Exit", "E&xit");

    auto* controls = new QHBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*> { m_watch, m_pause, m_nextTurn })
        controls->addWidget(control);
    controls->addSpacing(shown.pixels(120));
    controls->addWidget(speedLabel);
    controls->addWidget(m_speed);
    controls->addStretch();
    controls->addWidget(exit);
    auto* position = new QHBoxLayout;
    position->addWidget(m_position, 1);
    position->addWidget(m_time);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_note);
    layout->addLayout(position);
    layout->addLayout(controls);

    connect(m_watch, &QPushButton::clicked, this, &ReplaysWindow::watch);
    connect(m_list, &QTreeWidget::itemActivated, this, &ReplaysWindow::watch);
    connect(m_pause, &QPushButton::clicked, this, &ReplaysWindow::pauseOrPlay);
    connect(m_nextTurn, &QPushButton::clicked, this, &ReplaysWindow::nextTurn);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_speed, &QComboBox::currentIndexChanged, this,
        [this] { m_driver.setSpeed(m_speed->currentData().toInt()); });
    connect(m_position, &QSlider::valueChanged, this, &ReplaysWindow::seek);
    connect(&m_driver, &ReplayDriver::moved, this, &ReplaysWindow::showState);
    connect(&m_driver, &ReplayDriver::ended, this, &ReplaysWindow::showState);
    m_watch->setDefault(true);
    new WindowKeys(
        *this, [this] { close(); }, [this] { watch(); });
    new FocusFrame(*this, shown);

    listReplays();
    showState();
}

ReplaysWindow::~ReplaysWindow()
{
    stopWatching();
}

void ReplaysWindow::listReplays()
{
    m_kept = keptReplayList(m_saveFolder);
    for (const KeptReplay& kept : m_kept) {
        new QTreeWidgetItem(m_list,
            { qString(kept.keptAt()), qString(kept.players()), qString(kept.finalScore()),
                qString(kept.quarterLength()) });
    }
    for (int column = 0; column < m_list->columnCount(); ++column)
        m_list->resizeColumnToContents(column);
    if (m_kept.empty()) {
        m_note->setText("No match has been kept yet: every match played to its end is kept here.");
        return;
    }
    m_list->setCurrentItem(m_list->topLevelItem(0));
    m_list->setFocus();
}

void ReplaysWindow::watch()
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    if (row < 0)
        return;
    KeptReplay& kept = m_kept[static_cast<std::size_t>(row)];
    if (const auto refusal = replayRefusal(m_saveFolder, kept)) {
        m_note->setText(qString(*refusal));
        return;
    }
    stopWatching();
    m_note->clear();
    m_playback = std::make_unique<ReplayPlayback>(*kept.replay);
    m_stage.show(*m_playback);
    m_driver.drive(m_playback.get());
    {
        const QSignalBlocker quiet(m_position);
        m_position->setRange(0, static_cast<int>(m_playback->length()));
        m_position->setValue(0);
    }
    setWindowTitle(qString("Replay: " + kept.players()));
    m_driver.play();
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
    const bool playing = m_driver.playing();
    m_driver.pause();
    m_playback->stepToNextTurn();
    if (playing)
        m_driver.play();
    showState();
}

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
    m_driver.drive(nullptr);
    if (!m_playback)
        return;
    m_stage.putBack();
    m_playback.reset();
}

void ReplaysWindow::showState()
{
    const bool watching = m_playback != nullptr;
    m_pause->setEnabled(watching);
    m_nextTurn->setEnabled(watching && !m_playback->atEnd());
    m_position->setEnabled(watching);
    m_pause->setText(m_driver.playing() ? "&Pause" : "&Play");
    if (!watching) {
        m_time->setText(minutesAndSeconds(0) + " / " + minutesAndSeconds(0));
        return;
    }
    const QSignalBlocker quiet(m_position);
    m_position->setValue(static_cast<int>(m_playback->position()));
    m_time->setText(minutesAndSeconds(m_playback->position()) + " / "
        + minutesAndSeconds(m_playback->length()));
}

void ReplaysWindow::closeEvent(QCloseEvent* event)
{
    stopWatching();
    QWidget::closeEvent(event);
}

void ReplaysWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        placeBesideMainWindow();
    }
}

void ReplaysWindow::placeBesideMainWindow()
{
    const QScreen* screen = m_mainWindow->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect board = m_mainWindow->frameGeometry();
    const QSize size = frameGeometry().size();
    const int gap = m_shown.pixels(120);
    // Below the board, else to its right, else at the bottom of the screen over part of it.
    if (board.bottom() + gap + size.height() <= room.bottom())
        move(board.left(), board.bottom() + gap);
    else if (board.right() + gap + size.width() <= room.right())
        move(board.right() + gap, board.top());
    else
        move(std::max(room.left(), board.left()), room.bottom() - size.height());
}

} // namespace zorbel

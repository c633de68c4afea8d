#include "ui/main/MainWindow.h"

#include "game/ReplayPlayback.h"
#include "game/SaveSentences.h"
#include "ui/board/BoardReader.h"
#include "ui/board/GoalArrows.h"
#include "ui/board/KeyboardPlay.h"
#include "ui/board/KickPathOverlay.h"
#include "ui/board/PossessionFrame.h"
#include "ui/main/ComputerStrengths.h"
#include "ui/main/KickHint.h"
#include "ui/main/MainMenu.h"
#include "ui/main/OptionSwitches.h"
#include "ui/main/ScreenSizes.h"
#include "ui/platform/ResourceFiles.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/HelpWindow.h"
#include "ui/windows/ImageSettingsWindow.h"
#include "ui/windows/NewGameDialog.h"
#include "ui/windows/RecordsWindow.h"
#include "ui/windows/ReplaysWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <utility>

namespace zorbel {

namespace {
// The game's own pointer of that number, 1 to 6, with its hot spot at the top-left pixel. It keeps
// the desktop's size, as every pointer does, drawn at twice the size on a screen of more pixels.
QCursor gamePointer(int pointer, qreal devicePixelRatio)
{
    const auto picture = static_cast<Picture>(static_cast<int>(Picture::cursor1) + pointer - 1);
    const QString file = resourceFile(picture);
    return QCursor(QPixmap(devicePixelRatio > 1 ? doubleSizeFile(file) : file), 0, 0);
}
} // namespace

MainWindow::MainWindow(Scheduler& scheduler, RandomSource& random, AudioChannel& audio,
    const std::filesystem::path& programFolder, const DateSource& date, BrowserSetup browser)
    : QMainWindow(nullptr, Qt::FramelessWindowHint)
    , m_scheduler(scheduler)
    , m_sound(audio)
    , m_board(new BoardWidget(m_shown, this))
    , m_view(*m_board, m_sound, *this, scheduler)
    , m_matchTime(scheduler)
    , m_game(m_matchTime, random, m_matchBoard, programFolder, date)
    , m_kickPath(new KickPathOverlay(*m_board, [this]() -> const Match& { return shownMatch(); }))
    , m_possession(new PossessionFrame(*m_board, [this]() -> const Match& { return shownMatch(); }))
    , m_goalArrows(new GoalArrows(*m_board))
    , m_menu(*menuBar())
    , m_replayOnBoard(*m_board, m_view, m_matchBoard, m_matchTime, [this] { showMatch(); })
    , m_browser(std::move(browser))
    , m_beep(&QApplication::beep)
{
    // The board already shows what the kept board holds: the board as designed.
    m_matchBoard.passChangesTo(&m_view);
    setObjectName("form1");
    setWindowTitle(" Zorbel 3.0");
    setCentralWidget(m_board);
    connectMenu();
    connectBoard();
    buildOptions();
    startUp();
    // The strength kept is read as the game starts up.
    m_computer = new ComputerStrengths(*this, m_menu, m_game, *m_board,
        [this](const std::filesystem::path& file) { reportNotSaved(file); });
}

MainWindow::~MainWindow()
{
    delete window(GameWindow::replays);
}

void MainWindow::startUp()
{
    m_refusal = m_game.startUp();
    if (m_refusal)
        return;
    showPointer();
    showBackground();
    showHowToBegin();
    if (const auto& unsettled = m_game.startUpProblem())
        warn("UnsettledSave", *unsettled);
    // The start-up track and the window's icon wait for the board's first frame on the screen:
    // loading the sound module, opening the audio device and decoding the icon would otherwise
    // hold up the window the player waits to see.
    m_board->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_awaitingActivation && event->type() == QEvent::ActivationChange
        && m_awaitingActivation->isActiveWindow()) {
        m_awaitingActivation->removeEventFilter(this);
        m_awaitingActivation = nullptr;
    }
    if (watched == m_board && event->type() == QEvent::Paint) {
        m_board->removeEventFilter(this);
        // Queued, it runs once the frame being painted is on the screen.
        QMetaObject::invokeMethod(this, &MainWindow::afterFirstFrame, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showHowToBegin()
{
    // Until a match starts, the bounce square waits disabled and nothing else says what to do.
    BoardControl* bounce = m_board->control(Control::bounce);
    const bool waiting = !m_matchStarted && !bounce->isClickable();
    if (waiting && m_bounceTip.isEmpty()) {
        m_bounceTip = bounce->toolTip();
        bounce->setToolTip(m_bounceTip + ": File > New (Ctrl+N) starts a match");
    } else if (!waiting && !m_bounceTip.isEmpty()) {
        m_matchStarted = true;
        bounce->setToolTip(std::exchange(m_bounceTip, QString()));
    }
}

void MainWindow::afterFirstFrame()
{
    // The start-up track plays on while the player looks at the board.
    m_sound.play(Sound::startUpTune);
    setWindowIcon(resourceIcon(Picture::appIcon));
    m_firstFrameShown = true;
}

void MainWindow::connectMenu()
{
    const auto onChoice = [this](MenuItem item, auto choose) {
        connect(m_menu.action(item), &QAction::triggered, this, choose);
    };
    onChoice(MenuItem::fileNew, [this] { openNewGame(); });
    onChoice(MenuItem::fileRecords, [this] { openRecords(RecordsPage::gameRecords); });
    onChoice(MenuItem::fileStatistics, [this] { openRecords(RecordsPage::playerStatistics); });
    onChoice(MenuItem::fileHighScores, [this] { openRecords(RecordsPage::highScores); });
    onChoice(MenuItem::fileReplays, [this] { openReplays(); });
    onChoice(MenuItem::fileExit, [this] { exitGame(); });
    onChoice(MenuItem::saveSettings, [this] {
        if (!m_game.appearance().saveSettings())
            reportNotSaved(m_game.saveFolder().settingsFile());
    });
    onChoice(MenuItem::helpContents, [this] { openHelp(); });
    onChoice(MenuItem::helpAbout, [this] { openAbout(); });
    for (const auto& [pointer, entry] : m_menu.row(MenuItem::pointer))
        connect(entry, &QAction::triggered, this, [this, pointer] { choosePointer(pointer); });
    for (const auto& [scene, entry] : m_menu.row(MenuItem::background)) {
        entry->setCheckable(true);
        connect(entry, &QAction::triggered, this, [this, scene] { pickScene(scene); });
    }
    for (const auto& [link, entry] : m_menu.row(MenuItem::link))
        connect(entry, &QAction::triggered, this, [this, link] { openBrowser(link); });
    // F10 opens the menu bar at File, as Alt with a menu's letter opens that menu.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
        [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });
}

// The board's clicks and keys reach the match, and what the board shows keeps its aids in step.
void MainWindow::connectBoard()
{
    // A replay's board takes no clicks or keys.
    connect(m_board, &BoardWidget::clicked, this, [this](Control control) {
        if (!m_replayOnBoard.shown())
            m_game.match().click(control);
    });
    m_reader = new BoardReader(*m_board, m_view, [this]() -> const Match& { return shownMatch(); });
    m_view.onBoardChange([this] {
        m_reader->boardChanged();
        m_kickPath->update();
        m_possession->update();
        m_goalArrows->followTurn(shownMatch().state().player);
        m_kickHint->followBoard();
        // A replay's bounce says nothing of whether a match of this game has begun.
        if (!m_replayOnBoard.shown())
            showHowToBegin();
        if (m_computer)
            m_computer->showOnBoard(shownMatch().state(), shownComputer());
    });
    m_view.onNoticeShown([this](Notice notice, NoticeWindow& window) {
        if (notice == Notice::FormEnd && !m_replayOnBoard.shown())
            offerAnalysis(window);
    });
    new KeyboardPlay(*m_board, *this);
    m_kickHint = new KickHint(*m_board, *this, [this]() -> const Match& { return shownMatch(); });
}

void MainWindow::buildOptions()
{
    // The kept switches hold before the start-up track would play.
    new OptionSwitches(*this, m_menu, m_game.saveFolder(), m_sound, *m_kickPath,
        [this](const std::filesystem::path& file) { reportNotSaved(file); });
    new ScreenSizes(
        *this, m_menu, m_game.saveFolder(), [this](int percent) { showAtSize(percent); },
        [this](const std::filesystem::path& file) { reportNotSaved(file); });
}

void MainWindow::adoptWindow(GameWindow kept, QWidget* window)
{
    m_windows[kept] = window;
}

QWidget* MainWindow::window(GameWindow kept) const
{
    // A closed window lingers until the event loop deletes it.
    const auto found = m_windows.find(kept);
    QWidget* window = found == m_windows.end() ? nullptr : found->second.data();
    return window && window->isVisible() ? window : nullptr;
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        becameActive();
    QMainWindow::changeEvent(event);
}

void MainWindow::becameActive()
{
    QWidget* awaiting = m_awaitingActivation;
    m_awaitingActivation = nullptr;
    if (awaiting && awaiting->isVisible()) {
        // The closed window's hand-back: the new window takes its turn as the system asked.
        awaiting->removeEventFilter(this);
        awaiting->activateWindow();
        return;
    }
    activated();
}

void MainWindow::showOpened(GameWindow kept, QWidget* window)
{
    adoptWindow(kept, window);
    // The menu belongs to this window; while another game window is active a shortcut reached it
    // from there.
    if (!isActiveWindow())
        awaitActivation(window);
    window->show();
    window->activateWindow();
}

void MainWindow::awaitActivation(QWidget* window)
{
    if (m_awaitingActivation)
        m_awaitingActivation->removeEventFilter(this);
    m_awaitingActivation = window;
    window->installEventFilter(this);
}

void MainWindow::activated()
{
    // Every window it keeps but the browser and the replays, and every notice: the match's
    // through its kept board, which remembers them closed.
    for (const auto& [kept, window] : m_windows) {
        if (kept != GameWindow::browser && kept != GameWindow::replays && this->window(kept))
            window->close();
    }
    for (const Notice notice : allNotices) {
        if (m_replayOnBoard.shown())
            m_view.closeNotice(notice);
        else
            m_matchBoard.closeNotice(notice);
    }
    setWindowTitle(" Zorbel");
}

void MainWindow::openAbout()
{
    // The menu belongs to the main window: using it closes whatever is open over the board, even
    // when a shortcut reaches it from another window.
    activated();
    auto* about = new AboutWindow(this, m_shown, m_game.saveFolder().root());
    showOpened(GameWindow::about, about);
}

void MainWindow::openHelp()
{
    activated();
    auto* help = new HelpWindow(this, m_shown, m_scheduler);
    showOpened(GameWindow::help, help);
}

void MainWindow::openNewGame()
{
    // A new game is for the board: a replay gives it back first.
    if (QWidget* replays = window(GameWindow::replays))
        replays->close();
    activated();
    auto* dialog = new NewGameDialog(this, m_shown,
        { m_game, m_sound, m_newGameMemory, m_beep,
            [this](QWidget* errorWindow) { adoptWindow(GameWindow::setupError, errorWindow); },
            m_backdrop });
    adoptWindow(GameWindow::newGame, dialog);
    if (!isActiveWindow())
        awaitActivation(dialog);
    dialog->open();
}

void MainWindow::openRecords(RecordsPage page)
{
    activated();
    auto* records = new RecordsWindow(this, m_shown, m_game.saveFolder(), page);
    showOpened(GameWindow::records, records);
}

void MainWindow::openReplays()
{
    activated();
    if (QWidget* open = window(GameWindow::replays)) {
        open->activateWindow();
        return;
    }
    auto* replays
        = new ReplaysWindow(this, m_shown, m_game.saveFolder(), m_replayOnBoard, m_scheduler);
    showOpened(GameWindow::replays, replays);
}

void MainWindow::offerAnalysis(NoticeWindow& endNotice)
{
    if (!m_game.lastReplay() || endNotice.findChild<QPushButton*>("Analyse"))
        return;
    auto* analyse = new QPushButton("&Analyse", &endNotice);
    analyse->setObjectName("Analyse");
    analyse->setAccessibleName("Analyse this match");
    // In the top right corner, over the crowd: the words fill the notice below it.
    analyse->setGeometry(QRect(m_shown.point(1900, 90), m_shown.size(830, 330)));
    analyse->setFont(font());
    analyse->show();
    // The newest replay, first in the list, is the match just kept.
    connect(analyse, &QPushButton::clicked, this, [this, &endNotice] {
        endNotice.close();
        openReplays();
        if (auto* replays = static_cast<ReplaysWindow*>(window(GameWindow::replays)))
            replays->analyseChosen();
    });
}

const Match& MainWindow::shownMatch() const
{
    if (const ReplayPlayback* replay = m_replayOnBoard.shown())
        return replay->match();
    return m_game.match();
}

const Computer& MainWindow::shownComputer() const
{
    if (const ReplayPlayback* replay = m_replayOnBoard.shown())
        return replay->computer();
    return m_game.computer();
}

void MainWindow::showMatch()
{
    m_reader->readAnew();
    m_kickPath->update();
    m_possession->update();
    m_goalArrows->followTurn(shownMatch().state().player);
    m_kickHint->followBoard();
    if (m_computer)
        m_computer->showOnBoard(shownMatch().state(), shownComputer());
}

void MainWindow::openBrowser(int view)
{
    // The menu closes what is open over the board; the browser is not among those windows.
    activated();
    m_browser.open(view, m_shown);
    if (QWidget* frame = m_browser.frame())
        adoptWindow(GameWindow::browser, frame);
}

void MainWindow::reportNotSaved(const std::filesystem::path& file)
{
    warn("NotSaved", fileNotSaved(m_game.saveFolder(), file));
}

void MainWindow::warn(const char* name, const std::string& sentence)
{
    auto* box = new QMessageBox(
        QMessageBox::Warning, "Zorbel", QString::fromStdString(sentence), QMessageBox::Ok, this);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void MainWindow::choosePointer(int pointer)
{
    if (!m_game.appearance().choosePointer(pointer))
        reportNotSaved(m_game.saveFolder().mouseFile());
    showPointer();
}

void MainWindow::showAtSize(int percent)
{
    // Whatever stands over the board was placed at the old size: it closes, as any use of the
    // menu closes it.
    if (isVisible())
        activated();
    const QPoint centre = frameGeometry().center();
    m_shown = ShownSize(percent);
    m_board->showAtSize(m_shown);
    m_kickPath->setGeometry(m_board->rect());
    m_possession->setGeometry(m_board->rect());
    m_goalArrows->setGeometry(m_board->rect());
    m_kickHint->setGeometry(m_board->rect());
    layout()->invalidate();
    layout()->activate();
    resize(sizeHint());
    if (!isVisible())
        return; // the program places it when it first shows it
    // The window keeps its centre where it can, and all of it stays on its screen.
    QRect frame = frameGeometry();
    frame.moveCenter(centre);
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        frame.moveRight(std::min(frame.right(), room.right()));
        frame.moveBottom(std::min(frame.bottom(), room.bottom()));
        frame.moveLeft(std::max(frame.left(), room.left()));
        frame.moveTop(std::max(frame.top(), room.top()));
    }
    move(frame.topLeft());
}

void MainWindow::pickScene(int scene)
{
    // The menu ticks an entry as it is chosen; the check mark stays on the applied scene.
    showBackground();
    m_game.appearance().pickScene(scene);
    activated();
    auto* settings = new ImageSettingsWindow(this, m_shown, m_game.appearance().pic1(),
        [this](SceneForm form) { applyBackground(form); });
    showOpened(GameWindow::imageSettings, settings);
}

void MainWindow::applyBackground(SceneForm form)
{
    m_game.appearance().apply(form);
    showBackground();
}

void MainWindow::showPointer()
{
    const int pointer = m_game.appearance().pointer();
    setCursor(pointer == 0 ? QCursor(Qt::ArrowCursor) : gamePointer(pointer, devicePixelRatioF()));
}

void MainWindow::showBackground()
{
    const Appearance& appearance = m_game.appearance();
    m_board->showWatchFaces(appearance.watchFacesShown());
    for (const auto& [scene, entry] : m_menu.row(MenuItem::background))
        entry->setChecked(scene == appearance.checkedScene());
    m_board->setBackground(appearance.pic(), appearance.form());
    m_backdrop = sceneFile(appearance.backdropScene(), SceneForm::newGameBackdrop);
}

void MainWindow::exitGame()
{
    if (m_game.matchInPlay())
        askBeforeEndingTheMatch();
    else
        endProgram();
}

void MainWindow::askBeforeEndingTheMatch()
{
    if (m_endMatchQuestion) {
        m_endMatchQuestion->activateWindow();
        return;
    }
    auto* question = new QMessageBox(QMessageBox::Question, "Zorbel",
        "End the match in play? It will not be saved.", QMessageBox::NoButton, this);
    question->setObjectName("EndMatchQuestion");
    question->setAttribute(Qt::WA_DeleteOnClose);
    // Nothing else moves while the player decides: no window, no clock, no computer's turn.
    question->setWindowModality(Qt::ApplicationModal);
    QPushButton* end = question->addButton("End", QMessageBox::DestructiveRole);
    QPushButton* keepPlaying = question->addButton("Keep playing", QMessageBox::RejectRole);
    question->setDefaultButton(keepPlaying);
    question->setEscapeButton(keepPlaying);
    const bool pausedHere = !m_matchTime.paused();
    if (pausedHere)
        m_matchTime.pause();
    connect(question, &QMessageBox::finished, this, [this, question, end, pausedHere] {
        if (question->clickedButton() == end)
            endProgram();
        else if (pausedHere)
            m_matchTime.resume();
    });
    m_endMatchQuestion = question;
    question->show();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_ending && m_game.matchInPlay()) {
        event->ignore();
        askBeforeEndingTheMatch();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::endProgram()
{
    m_ending = true;
    m_sound.stop();
    close();
    m_browser.close();
    QApplication::quit();
}

} // namespace zorbel

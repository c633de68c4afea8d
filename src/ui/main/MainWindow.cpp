#include "ui/main/MainWindow.h"

#include "ui/board/KeyboardPlay.h"
#include "ui/board/KickPathOverlay.h"
#include "ui/board/PossessionFrame.h"
#include "ui/main/MainMenu.h"
#include "ui/main/OptionSwitches.h"
#include "ui/main/ScreenSizes.h"
#include "ui/platform/ResourceFiles.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/HelpWindow.h"
#include "ui/windows/ImageSettingsWindow.h"
#include "ui/windows/NewGameDialog.h"
#include "ui/windows/RecordsWindow.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>

namespace zorbel {

namespace {
// The windows the main window closes when it becomes active, in the order it closes them.
const char* const closedOnActivation[]
    = { "Form3", "Form4", "Form5", "Form6", "Form7", "form8", "Form9", "Form10", "FormStart",
          "FormPoint1", "FormPoint2", "FormEnd", "FormGoal", "Form1st", "Form2nd", "Form3rd" };

// The Cursors entries and the pointer each chooses.
const std::pair<const char*, int> cursorEntries[] = { { "mnuOptionsCursorsDefault", 0 },
    { "mnuOptionsCursorsArrowBlack", 1 }, { "mnuOptionsCursorsArrowWhite", 2 },
    { "mnuOptionsCursors3PointBlack", 3 }, { "mnuOptionsCursors3PointWhite", 4 },
    { "mnuOptionsCursorsTrekkyBlack", 5 }, { "mnuOptionsCursorsTrekkyWhite", 6 } };

QString backGroundEntry(int scene)
{
    return scene == 0 ? QString("mnuOptionsBackGroundDefault")
                      : QString("mnuOptionsBackGroundScene%1").arg(scene);
}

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
    , m_view(*m_board, m_sound, *this)
    , m_game(scheduler, random, m_view, programFolder, date)
    , m_kickPath(new KickPathOverlay(*m_board, m_game.match()))
    , m_possession(new PossessionFrame(*m_board, m_game.match()))
    , m_browser(std::move(browser))
    , m_beep(&QApplication::beep)
{
    setObjectName("form1");
    setWindowTitle(" Zorbel 3.0");
    setCentralWidget(m_board);
    buildMenu();
    connect(m_board, &BoardWidget::clicked, this,
        [this](Control control) { m_game.match().click(control); });
    m_view.onBoardChange([this] {
        m_kickPath->update();
        m_possession->update();
    });
    new KeyboardPlay(*m_board, *this);
    // The kept switches hold before the start-up track would play.
    new OptionSwitches(*this, m_game.saveFolder(), m_sound, *m_kickPath,
        [this](const std::filesystem::path& file) { reportNotSaved(file); });
    new ScreenSizes(
        *this, m_game.saveFolder(), [this](int percent) { showAtSize(percent); },
        [this](const std::filesystem::path& file) { reportNotSaved(file); });
    startUp();
}

void MainWindow::startUp()
{
    m_refusal = m_game.startUp();
    if (m_refusal)
        return;
    showPointer();
    showBackground();
    // The start-up track and the window's icon wait for the board's first frame on the screen:
    // loading the sound module, opening the audio device and decoding the icon would otherwise
    // hold up the window the player waits to see.
    m_board->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_board && event->type() == QEvent::Paint) {
        m_board->removeEventFilter(this);
        // Queued, it runs once the frame being painted is on the screen.
        QMetaObject::invokeMethod(this, &MainWindow::afterFirstFrame, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::afterFirstFrame()
{
    // The start-up track plays on while the player looks at the board.
    m_sound.play(Sound::startUpTune);
    setWindowIcon(QIcon(resourceFile(Picture::appIcon)));
    m_firstFrameShown = true;
}

void MainWindow::buildMenu()
{
    std::function<void(QWidget*, const MenuEntry&)> add
        = [&](QWidget* parent, const MenuEntry& entry) {
              QAction* action = nullptr;
              if (std::string_view(entry.caption) == "-") {
                  action = new QAction(parent);
                  action->setSeparator(true);
              } else if (!entry.entries.empty()) {
                  auto* submenu = new QMenu(entry.caption, parent);
                  submenu->setObjectName(entry.name);
                  for (const MenuEntry& inner : entry.entries)
                      add(submenu, inner);
                  action = submenu->menuAction();
              } else {
                  action = new QAction(entry.caption, parent);
                  action->setShortcut(QKeySequence(entry.shortcut));
              }
              action->setObjectName(entry.name);
              parent->addAction(action);
          };
    for (const MenuEntry& entry : mainMenu())
        add(menuBar(), entry);

    for (const auto& [name, pointer] : cursorEntries) {
        connect(findChild<QAction*>(name), &QAction::triggered, this,
            [this, pointer = pointer] { choosePointer(pointer); });
    }
    for (int scene = 0; scene < sceneCount; ++scene) {
        auto* entry = findChild<QAction*>(backGroundEntry(scene));
        entry->setCheckable(true);
        connect(entry, &QAction::triggered, this, [this, scene] { pickScene(scene); });
    }
    connect(findChild<QAction*>("mnuOptionsSaveSettings"), &QAction::triggered, this, [this] {
        if (!m_game.appearance().saveSettings())
            reportNotSaved(m_game.saveFolder().settingsFile());
    });
    connect(findChild<QAction*>("mnuFileExit"), &QAction::triggered, this, &MainWindow::exitGame);
    connect(findChild<QAction*>("mnuHelpAbout"), &QAction::triggered, this, &MainWindow::openAbout);
    connect(
        findChild<QAction*>("mnuHelpContents"), &QAction::triggered, this, &MainWindow::openHelp);
    connect(findChild<QAction*>("mnuFileNew"), &QAction::triggered, this, &MainWindow::openNewGame);
    const std::pair<const char*, RecordsPage> recordsEntries[]
        = { { "mnuFileHighscores", RecordsPage::highScores },
              { "mnuFileStatistics", RecordsPage::playerStatistics },
              { "mnuFileRecords", RecordsPage::gameRecords } };
    for (const auto& [name, page] : recordsEntries) {
        connect(findChild<QAction*>(name), &QAction::triggered, this,
            [this, page = page] { openRecords(page); });
    }
    // The link entries and the link numbers they select.
    const std::pair<const char*, int> linkEntries[] = { { "mnuHelpLink1", 3 },
        { "mnuHelpLink2", 4 }, { "mnuHelpLink3", 5 }, { "mnuHelpLink4", 2 } };
    for (const auto& [name, view] : linkEntries) {
        connect(findChild<QAction*>(name), &QAction::triggered, this,
            [this, view = view] { openBrowser(view); });
    }
}

void MainWindow::adoptWindow(const QString& name, QWidget* window)
{
    m_windows.insert(name, window);
}

QWidget* MainWindow::window(const QString& name) const
{
    // A closed window lingers until the event loop deletes it.
    QWidget* window = m_windows.value(name);
    return window && window->isVisible() ? window : nullptr;
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activated();
    QMainWindow::changeEvent(event);
}

void MainWindow::activated()
{
    for (const char* name : closedOnActivation) {
        if (QWidget* window = this->window(name))
            window->close();
        const auto notice = std::find_if(allNotices.begin(), allNotices.end(),
            [name](Notice n) { return noticeName(n) == std::string_view(name); });
        if (notice != allNotices.end())
            m_view.closeNotice(*notice);
    }
    setWindowTitle(" Zorbel");
}

void MainWindow::openAbout()
{
    // The menu belongs to the main window: using it closes whatever is open over the board, even
    // when a shortcut reaches it from another window.
    activated();
    auto* about = new AboutWindow(this, m_shown, m_game.saveFolder().root());
    adoptWindow("form8", about);
    about->show();
    about->activateWindow();
}

void MainWindow::openHelp()
{
    activated();
    auto* help = new HelpWindow(this, m_shown, m_scheduler);
    adoptWindow("Form9", help);
    help->show();
    help->activateWindow();
}

void MainWindow::openNewGame()
{
    activated();
    auto* dialog = new NewGameDialog(this, m_shown,
        { m_game, m_sound, m_newGameMemory, m_beep,
            [this](QWidget* errorWindow) { adoptWindow("Form6", errorWindow); }, m_backdrop });
    adoptWindow("Form5", dialog);
    dialog->open();
}

void MainWindow::openRecords(RecordsPage page)
{
    activated();
    auto* records = new RecordsWindow(this, m_shown, m_game.saveFolder(), page);
    adoptWindow("Form10", records);
    records->show();
    records->activateWindow();
}

void MainWindow::openBrowser(int view)
{
    // The menu closes what is open over the board; the browser is not among those windows.
    activated();
    m_browser.open(view, m_shown);
    if (QWidget* frame = m_browser.frame())
        adoptWindow("MDIForm1", frame);
}

void MainWindow::reportNotSaved(const std::filesystem::path& file)
{
    auto* box = new QMessageBox(QMessageBox::Warning, "Zorbel",
        QString::fromStdString(
            m_game.saveFolder().shown(file) + " could not be saved, so it was left as it was."),
        QMessageBox::Ok, this);
    box->setObjectName("NotSaved");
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
    adoptWindow("Form7", settings);
    settings->show();
    settings->activateWindow();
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
    for (int scene = 0; scene < sceneCount; ++scene)
        findChild<QAction*>(backGroundEntry(scene))->setChecked(scene == appearance.checkedScene());
    m_board->setBackground(appearance.pic(), appearance.form());
    m_backdrop = sceneFile(appearance.backdropScene(), SceneForm::newGameBackdrop);
}

void MainWindow::exitGame()
{
    m_sound.stop();
    close();
    m_browser.close();
    QApplication::quit();
}

} // namespace zorbel

#pragma once

#include "core/PausableScheduler.h"
#include "game/Game.h"
#include "game/NewGameMemory.h"
#include "game/RecordsViews.h"
#include "match/KeptBoard.h"
#include "ui/board/BoardWidget.h"
#include "ui/board/QtMatchView.h"
#include "ui/main/BrowserLauncher.h"
#include "ui/main/MainMenu.h"
#include "ui/main/ReplayOnBoard.h"
#include "ui/platform/ResourceFiles.h"
#include "ui/platform/SoundPlayer.h"
#include "ui/widgets/ShownSize.h"

#include <QMainWindow>
#include <QPointer>
#include <filesystem>
#include <map>

namespace zorbel {

class AudioChannel;
class BoardReader;
class ComputerStrengths;
class KickPathOverlay;
class PossessionFrame;
class GoalArrows;
class KickHint;
class DateSource;
class RandomSource;
class Scheduler;

// The windows the main window opens and keeps, in the order its activation closes them; their
// object names stand beside them.
enum class GameWindow {
    newGame, // `Form5`
    setupError, // `Form6`, over New Game
    imageSettings, // `Form7`
    about, // `form8`
    help, // `Form9`
    records, // `Form10`
    replays, // `FormReplays`, which stays open when the main window becomes active
    start, // `FormStart`, on the screen while the main window loads
    browser, // `MDIForm1`, which stays open when the main window becomes active
};

// `form1`, the main window: the board, the menu, and the rule that each time it becomes the
// active window it closes every other game window that is open.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The browser of the Help menu's link entries opens at the addresses of `browser`.
    MainWindow(Scheduler& scheduler, RandomSource& random, AudioChannel& audio,
        const std::filesystem::path& programFolder, const DateSource& date,
        BrowserSetup browser = {});
    // The replays window and the replay it shows go first, giving the board back.
    ~MainWindow() override;

    Game& game() { return m_game; }
    // Why this copy of the game must end at once: another copy holds the save folder.
    const std::optional<std::string>& refusal() const { return m_refusal; }
    BoardWidget& board() { return *m_board; }
    QtMatchView& view() { return m_view; }
    const ReplayOnBoard& replayOnBoard() const { return m_replayOnBoard; }
    SoundPlayer& sound() { return m_sound; }
    KickPathOverlay& kickPath() { return *m_kickPath; }
    PossessionFrame& possession() { return *m_possession; }
    GoalArrows& goalArrows() { return *m_goalArrows; }
    KickHint& kickHint() { return *m_kickHint; }
    BrowserLauncher& browser() { return m_browser; }
    // The size of Options > Screen the game is shown at.
    ShownSize shownSize() const { return m_shown; }

    // Keeps a window, for the activation rule to close.
    void adoptWindow(GameWindow kept, QWidget* window);
    // The window if it is open, else null.
    QWidget* window(GameWindow kept) const;

    // What the main window does each time it becomes the active window.
    void activated();
    // Whether the board's first frame has reached the screen, and the start-up track and the
    // window's icon have followed it.
    bool firstFrameShown() const { return m_firstFrameShown; }

    // The system beep, which tests count instead.
    void setBeep(std::function<void()> beep) { m_beep = std::move(beep); }

protected:
    void changeEvent(QEvent* event) override;
    // The desktop's own close (Alt+F4) asks as File > Exit does.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The steps that build the window, in order.
    void connectMenu(); // every menu command, and F10 for the menu bar
    void connectBoard();
    void buildOptions(); // the kept switches and Options > Screen

    // Each time it becomes the active window: the activation rule, unless the window a shortcut
    // just opened from another window is waiting for its turn.
    void becameActive();
    // Keeps a window a menu command opened, shows it and makes it the active window.
    void showOpened(GameWindow kept, QWidget* window);
    // A window a shortcut opened while another game window was active: that window has closed
    // and the window system hands activation back here once before the new window takes it.
    void awaitActivation(QWidget* window);
    void startUp();
    void afterFirstFrame();
    // The bounce square's tool tip tells how to start a match until one has started.
    void showHowToBegin();
    void openAbout();
    void openHelp();
    void openNewGame();
    void openRecords(RecordsPage page);
    void openReplays();
    // The end notice of a match just kept offers its analysis.
    void offerAnalysis(NoticeWindow& endNotice);
    // The match the board shows: the one in play, or a replay (whose match is made anew each
    // time it plays from its start).
    const Match& shownMatch() const;
    // The computer that plays in the match shown.
    const Computer& shownComputer() const;
    // What is drawn from the match shown, drawn again when the board changes hands.
    void showMatch();
    void openBrowser(int view);
    void choosePointer(int pointer);
    // Tells the player that the file could not be replaced; the old one stands.
    void reportNotSaved(const std::filesystem::path& file);
    // A warning the player closes, over the main window.
    void warn(const char* name, const std::string& sentence);
    // Lays the game out at a size of Options > Screen, the window taking the board's new size.
    void showAtSize(int percent);
    void pickScene(int scene);
    void applyBackground(SceneForm form);
    void showPointer();
    void showBackground();
    // File > Exit: at once, unless a match is in play and the player would rather keep it.
    void exitGame();
    // Asks whether to end the match in play, with the match's time standing still meanwhile.
    void askBeforeEndingTheMatch();
    void endProgram();

    Scheduler& m_scheduler; // the windows' timers run on it as the match's do
    SoundPlayer m_sound;
    // Normal until the kept size is shown, as the window is built.
    ShownSize m_shown = ShownSize::normal();
    BoardWidget* m_board;
    QtMatchView m_view;
    // The match in play runs on its own time and draws on a kept board, so that a replay can put
    // it aside.
    PausableScheduler m_matchTime;
    KeptBoard m_matchBoard;
    Game m_game;
    KickPathOverlay* m_kickPath;
    PossessionFrame* m_possession;
    GoalArrows* m_goalArrows;
    KickHint* m_kickHint = nullptr; // made with the board's keys
    BoardReader* m_reader = nullptr; // the board in words, for a screen reader
    ComputerStrengths* m_computer = nullptr; // made once the game has started up
    MainMenu m_menu;
    ReplayOnBoard m_replayOnBoard;
    std::optional<std::string> m_refusal;
    std::map<GameWindow, QPointer<QWidget>> m_windows;
    QPointer<QWidget> m_awaitingActivation; // see awaitActivation
    QPointer<QWidget> m_endMatchQuestion; // while File > Exit asks
    NewGameMemory m_newGameMemory;
    BrowserLauncher m_browser;
    std::function<void()> m_beep;
    bool m_firstFrameShown = false;
    bool m_matchStarted = false;
    bool m_ending = false; // set once the program ends, when closing asks nothing more
    QString m_bounceTip; // the bounce square's own tool tip, while it tells how to begin

    // the New Game dialog's picture for the scene in use
    QString m_backdrop = sceneFile(0, SceneForm::newGameBackdrop);
};

} // namespace zorbel

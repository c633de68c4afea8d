#pragma once

#include "game/ReplayList.h"
#include "ui/replay/ReplayDriver.h"
#include "ui/widgets/ShownSize.h"

#include <QWidget>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QTreeWidget;

namespace zorbel {

class ReplayPlayback;
class ReplayStage;
class SaveFolder;

// `FormReplays`, the replays window: the matches kept, newest first, and the controls that play
// the one chosen on the main board: Pause, Next Turn, the speed and the position. While a replay
// plays the list folds away until List shows it again. It writes nothing; closed, it gives the
// board back as it was.
class ReplaysWindow : public QWidget {
    Q_OBJECT

public:
    // The replay plays on as `clock` runs.
    ReplaysWindow(QWidget* mainWindow, ShownSize shown, const SaveFolder& saveFolder,
        ReplayStage& stage, Scheduler& clock);
    ~ReplaysWindow() override;

    // The replay shown on the board, or null.
    const ReplayPlayback* playback() const { return m_playback.get(); }
    const ReplayDriver& driver() const { return m_driver; }
    // The replay chosen, the newest when the window opens, weighed kick by kick in a window of its
    // own, or the sentence that refuses it.
    void analyseChosen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The steps that build the window, in order.
    void buildList();
    QLabel* buildSpeedChoice(); // the speed box, and its label
    void buildPosition();
    void layOutPlayControls(QLabel& speedLabel);
    void layOutWindow(QPushButton& exit);
    void connectControls(QPushButton& exit);
    void connectKeys();

    void listReplays();
    // The chosen replay on the board from its start, or the sentence that refuses it.
    // The replay chosen in the list when it can be played, else nothing, with the note saying
    // why where it cannot.
    KeptReplay* chosenReplay();
    void watch();
    void pauseOrPlay();
    void nextTurn();
    void seek(int position);
    void stopWatching();
    // The replay chosen on the board, paused just before the kick at `at` leaves the foot.
    void goToKick(Millis at);
    // The position, the pause button and the controls that need a replay, as they now stand.
    void showState();
    // The list for choosing, or, while a replay plays, only the controls that play it: a bar
    // small enough to sit under the board.
    void showList(bool shown);
    // This window, or the analysis it opens, under the main window, else beside it, where the
    // screen has room, so that the board stays in view; the main window moves to make the room
    // where it must.
    void placeBesideMainWindow(QWidget& window);

    QWidget* m_mainWindow;
    ShownSize m_shown;
    const SaveFolder& m_saveFolder;
    ReplayStage& m_stage;
    std::vector<KeptReplay> m_kept;
    std::unique_ptr<ReplayPlayback> m_playback;
    ReplayDriver m_driver;
    QTreeWidget* m_list;
    QLabel* m_note;
    QPushButton* m_watch;
    QPushButton* m_analyse;
    QPushButton* m_pause;
    QPushButton* m_nextTurn;
    QPushButton* m_showList;
    QComboBox* m_speed;
    QSlider* m_position;
    QLabel* m_time;
    QWidget* m_playControls;
};

} // namespace zorbel

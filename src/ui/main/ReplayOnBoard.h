#pragma once

#include "ui/replay/ReplayStage.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QLabel;

namespace zorbel {

class BoardWidget;
class KeptBoard;
class PausableScheduler;
class QtMatchView;

// The main board lent to a replay. The match in play is put aside, its time standing still and
// its board kept; the replay shows on the board under a "Replay" banner, its notices leaving the
// keyboard where it is. Given back, the board shows the match as it was, and its time goes on.
class ReplayOnBoard final : public QObject, public ReplayStage {
    Q_OBJECT

public:
    // `handedOver` is called once the board shows another match, for what is drawn from it.
    ReplayOnBoard(BoardWidget& board, QtMatchView& view, KeptBoard& matchInPlay,
        PausableScheduler& matchTime, std::function<void()> handedOver);
    ~ReplayOnBoard() override;

    void show(ReplayPlayback& playback) override;
    void putBack() override;

    // The replay the board shows, or null while it shows the match in play.
    const ReplayPlayback* shown() const { return m_shown; }
    // The banner over the board, or null while no replay is shown.
    const QLabel* banner() const { return m_banner; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeBanner();

    BoardWidget& m_board;
    QtMatchView& m_view;
    KeptBoard& m_matchInPlay;
    PausableScheduler& m_matchTime;
    std::function<void()> m_handedOver;
    ReplayPlayback* m_shown = nullptr;
    QPointer<QLabel> m_banner;
};

} // namespace zorbel

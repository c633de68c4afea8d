#include "ui/main/ReplayOnBoard.h"

#include "core/PausableScheduler.h"
#include "game/ReplayPlayback.h"
#include "match/KeptBoard.h"
#include "ui/board/BoardWidget.h"
#include "ui/board/QtMatchView.h"
#include "ui/widgets/GameFonts.h"

#include <QEvent>
#include <QLabel>

namespace zorbel {

ReplayOnBoard::ReplayOnBoard(BoardWidget& board, QtMatchView& view, KeptBoard& matchInPlay,
    PausableScheduler& matchTime, std::function<void()> handedOver)
    : m_board(board)
    , m_view(view)
    , m_matchInPlay(matchInPlay)
    , m_matchTime(matchTime)
    , m_handedOver(std::move(handedOver))
{
}

ReplayOnBoard::~ReplayOnBoard()
{
    delete m_banner;
}

void ReplayOnBoard::show(ReplayPlayback& playback)
{
    if (!m_shown) {
        m_matchTime.pause();
        // A notice the player put away with a click or a key closed itself: the kept board learns
        // it now, so that it does not come back with the match.
        for (const Notice notice : allNotices) {
            if (m_matchInPlay.isOpen(notice) && !m_view.openNotice(notice))
                m_matchInPlay.closeNotice(notice);
        }
        m_matchInPlay.showOn(nullptr);
        m_view.setNoticesTakeKeys(false);
        m_banner = new QLabel("Replay", &m_board);
        m_banner->setObjectName("ReplayBanner");
        m_banner->setAlignment(Qt::AlignCenter);
        // White on a deep red, as a broadcast marks a replay: clear over every scene.
        m_banner->setStyleSheet("color: white; background-color: rgb(160, 0, 0);");
        m_board.installEventFilter(this);
        placeBanner();
        m_banner->show();
    } else {
        m_shown->showOn(nullptr);
    }
    m_view.stopSound();
    m_shown = &playback;
    playback.showOn(&m_view);
    m_handedOver();
}

void ReplayOnBoard::putBack()
{
    if (!m_shown)
        return;
    m_shown->showOn(nullptr);
    m_shown = nullptr;
    m_view.stopSound();
    m_board.removeEventFilter(this);
    delete m_banner;
    m_view.setNoticesTakeKeys(true);
    m_matchInPlay.showOn(&m_view);
    m_handedOver();
    m_matchTime.resume();
}

bool ReplayOnBoard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_board && event->type() == QEvent::Resize)
        placeBanner();
    return QObject::eventFilter(watched, event);
}

void ReplayOnBoard::placeBanner()
{
    const ShownSize shown = m_board.shownSize();
    m_banner->setFont(gameFont(shown, "MS Sans Serif", 12, true));
    const QRect place = shown.rect(0, 0, 1800, 360);
    m_banner->setGeometry(place.translated((m_board.width() - place.width()) / 2, 0));
    m_banner->raise();
}

} // namespace zorbel

#include "ui/board/BoardReader.h"

#include "match/Match.h"
#include "ui/board/BoardWidget.h"
#include "ui/board/QtMatchView.h"

#include <QStringList>

namespace zorbel {

namespace {
QString qString(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

BoardReader::BoardReader(
    BoardWidget& board, const QtMatchView& view, std::function<const Match&()> shown)
    : QObject(&board)
    , m_board(board)
    , m_view(view)
    , m_shown(std::move(shown))
{
    boardChanged();
}

void BoardReader::boardChanged()
{
    if (std::exchange(m_readQueued, true))
        return;
    QMetaObject::invokeMethod(this, &BoardReader::read, Qt::QueuedConnection);
}

void BoardReader::readAnew()
{
    m_last.reset();
    boardChanged();
}

SpokenBoard BoardReader::reading() const
{
    const BoardControl* bounce = m_board.control(Control::bounce);
    return { m_shown().state(),
        { m_board.shownName(1).toStdString(), m_board.shownName(2).toStdString() },
        !bounce->isHidden() && bounce->isClickable() };
}

void BoardReader::read()
{
    m_readQueued = false;
    const SpokenBoard now = reading();
    m_board.readout(Readout::clock)->setText(qString(boardSpeech::clock(now)));
    m_board.readout(Readout::panel1)->setText(qString(boardSpeech::scorePanel(now, 1)));
    m_board.readout(Readout::panel2)->setText(qString(boardSpeech::scorePanel(now, 2)));
    m_board.readout(Readout::dice)->setText(qString(boardSpeech::dice(now)));
    m_board.readout(Readout::ball)->setText(qString(boardSpeech::ball(now)));
    const std::optional<SpokenBoard> before = std::exchange(m_last, now);
    if (!before)
        return;
    std::vector<std::string> news = boardSpeech::news(*before, now);
    if (before->state.quarter <= 4 && now.state.quarter > 4 && !endNoticeSentence().empty())
        news.push_back(endNoticeSentence());
    if (news.empty())
        return;
    QStringList sentences;
    for (const std::string& sentence : news)
        sentences << qString(sentence);
    m_board.readout(Readout::news)->setText(sentences.join(". "));
}

std::string BoardReader::endNoticeSentence() const
{
    return m_view.noticeText(Notice::FormEnd, "Label3").toStdString();
}

} // namespace zorbel

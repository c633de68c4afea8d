#pragma once

#include "match/BoardSpeech.h"

#include <QObject>
#include <functional>
#include <optional>

namespace zorbel {

class BoardWidget;
class Match;
class QtMatchView;

// Puts the match the board shows into the board's texts for a screen reader, and tells what
// happened since the last reading as news. A reading waits until the change in hand is over, so
// the many small steps of one tick make one reading; the match's timing is untouched.
class BoardReader : public QObject {
    Q_OBJECT

public:
    BoardReader(BoardWidget& board, const QtMatchView& view, std::function<const Match&()> shown);

    // The board changed: it is read once the event loop is free.
    void boardChanged();
    // The board now shows another match, a replay or the match given back: read without news.
    void readAnew();

private:
    SpokenBoard reading() const;
    void read();
    // The end notice's word on a match that could not be kept, told with the result.
    std::string endNoticeSentence() const;

    BoardWidget& m_board;
    const QtMatchView& m_view;
    std::function<const Match&()> m_shown;
    std::optional<SpokenBoard> m_last; // nothing before the first reading and after `readAnew`
    bool m_readQueued = false;
};

} // namespace zorbel

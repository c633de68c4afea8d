#pragma once

#include "match/MatchHost.h"

#include <string>

namespace zorbel {

// A host that knows the two names it was given and counts the ends of games, for tests and
// benchmarks that play a match without a whole game.
class RecordingHost final : public MatchHost {
public:
    void setNames(std::string name1, std::string name2)
    {
        m_name1 = std::move(name1);
        m_name2 = std::move(name2);
    }
    std::string playerName(int player) override { return player == 1 ? m_name1 : m_name2; }
    void endOfGame() override { ++m_endsOfGame; }
    int endsOfGame() const { return m_endsOfGame; }

private:
    std::string m_name1;
    std::string m_name2;
    int m_endsOfGame = 0;
};

} // namespace zorbel

#include "core/EveryDraw.h"

namespace zorbel {

int EveryDraw::uniform(int lo, int hi)
{
    if (m_depth < m_path.size())
        return m_path[m_depth++].value;
    if (m_depth == m_longest) {
        m_path.resize(m_depth);
        throw TooLong {};
    }
    m_path.push_back({ lo, lo, hi });
    ++m_depth;
    return lo;
}

double EveryDraw::chanceOfPath() const
{
    double chance = 1;
    for (std::size_t i = 0; i < m_depth; ++i)
        chance /= m_path[i].hi - m_path[i].lo + 1;
    return chance;
}

bool EveryDraw::nextPath()
{
    while (!m_path.empty() && m_path.back().value == m_path.back().hi)
        m_path.pop_back();
    if (m_path.empty())
        return false;
    ++m_path.back().value;
    return true;
}

} // namespace zorbel

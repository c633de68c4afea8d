#include "core/ScriptedRandom.h"

#include <string>

namespace zorbel {

ScriptedRandom::ScriptedRandom(RandomSource& fallback)
    : m_fallback(fallback)
{
}

int ScriptedRandom::uniform(int lo, int hi)
{
    if (m_queued.empty())
        return m_fallback.uniform(lo, hi);
    const int value = m_queued.front();
    m_queued.pop_front();
    if (value < lo || value > hi)
        throw ScriptedDrawError("scripted draw " + std::to_string(value) + " is outside "
            + std::to_string(lo) + ".." + std::to_string(hi));
    return value;
}

} // namespace zorbel

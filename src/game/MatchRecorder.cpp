#include "game/MatchRecorder.h"

#include "match/MatchContext.h"
#include "match/MatchState.h"
#include "match/Notice.h"

namespace zorbel {

namespace {
// A word of a script: in double quotes, where a double quote is written twice.
std::string quoted(std::string_view word)
{
    std::string text = "\"";
    for (char ch : word) {
        text += ch;
        if (ch == '"')
            text += '"';
    }
    return text + "\"";
}
} // namespace

void MatchRecorder::begin(const Setup& setup, Millis now)
{
    m_recording = true;
    m_text.clear();
    m_draws.clear();
    m_lastTime = now;
    line(std::string(replayFormatLine));
    line("new " + std::to_string(setup.players) + " " + quoted(setup.name1) + " "
        + quoted(setup.name2) + " " + std::to_string(setup.minutes) + " "
        + (setup.timerOn ? "on" : "off"));
    line("set clock " + std::to_string(setup.timerOn ? setup.secondsPerTurn : 0));
}

void MatchRecorder::drew(int value)
{
    if (m_recording)
        m_draws.push_back(value);
}

void MatchRecorder::clicked(Control control, Millis now)
{
    if (!m_recording)
        return;
    catchUp(now);
    line("click " + std::string(controlName(control)));
}

std::string MatchRecorder::finish(const MatchContext& match, Millis now)
{
    catchUp(now);
    line("expect " + std::string(noticeName(Notice::FormEnd)) + ".open 1");
    for (int i = 0; i < controlCount; ++i) {
        const auto label = static_cast<Control>(i);
        if (isCounter(label))
            line("expect " + std::string(controlName(label)) + " "
                + std::to_string(match.counter(label)));
    }
    line(std::string(replayEndLine));
    m_recording = false;
    return std::move(m_text);
}

void MatchRecorder::stop()
{
    m_recording = false;
    m_text.clear();
    m_draws.clear();
}

void MatchRecorder::line(const std::string& text)
{
    m_text += text;
    m_text += "\r\n";
}

void MatchRecorder::catchUp(Millis now)
{
    // Queued before the wait, the draws are there for whichever tick or click makes them.
    constexpr std::size_t drawsPerLine = 16;
    for (std::size_t first = 0; first < m_draws.size(); first += drawsPerLine) {
        std::string text = "rng";
        for (std::size_t i = first; i < m_draws.size() && i < first + drawsPerLine; ++i)
            text += " " + std::to_string(m_draws[i]);
        line(text);
    }
    m_draws.clear();
    if (now > m_lastTime)
        line("wait " + std::to_string(now - m_lastTime));
    m_lastTime = now;
}

} // namespace zorbel

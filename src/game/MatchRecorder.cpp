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

void addLine(std::string& text, const std::string& line)
{
    text += line;
    text += "\r\n";
}

// Long lines are cut after so many values or clicks, for an editor's sake.
constexpr std::size_t itemsPerLine = 24;
} // namespace

void MatchRecorder::begin(const Setup& setup, Millis now)
{
    m_recording = true;
    m_setupLines.clear();
    m_draws.clear();
    m_clicks.clear();
    m_lastTime = now;
    addLine(m_setupLines,
        "new " + std::to_string(setup.players) + " " + quoted(setup.name1) + " "
            + quoted(setup.name2) + " " + std::to_string(setup.minutes) + " "
            + (setup.timerOn ? "on" : "off"));
    addLine(m_setupLines, "set clock " + std::to_string(setup.timerOn ? setup.secondsPerTurn : 0));
    if (setup.players == 1)
        addLine(m_setupLines, "set computer " + std::to_string(static_cast<int>(setup.computer)));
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
    m_clicks.emplace_back(now - m_lastTime, control);
    m_lastTime = now;
}

std::string MatchRecorder::finish(const MatchContext& match, Millis now)
{
    std::string text;
    addLine(text, std::string(replayFormatLine));
    text += m_setupLines;
    for (std::size_t first = 0; first < m_draws.size(); first += itemsPerLine) {
        std::string line = "rng";
        for (std::size_t i = first; i < m_draws.size() && i < first + itemsPerLine; ++i)
            line += " " + std::to_string(m_draws[i]);
        addLine(text, line);
    }
    for (std::size_t first = 0; first < m_clicks.size(); first += itemsPerLine) {
        std::string line = "clicks";
        for (std::size_t i = first; i < m_clicks.size() && i < first + itemsPerLine; ++i)
            line += " " + std::to_string(m_clicks[i].first) + " "
                + std::string(controlName(m_clicks[i].second));
        addLine(text, line);
    }
    addLine(text, "wait " + std::to_string(now - m_lastTime));
    addLine(text, "expect " + std::string(noticeName(Notice::FormEnd)) + ".open 1");
    for (int i = 0; i < controlCount; ++i) {
        const auto label = static_cast<Control>(i);
        if (isCounter(label))
            addLine(text,
                "expect " + std::string(controlName(label)) + " "
                    + std::to_string(match.counter(label)));
    }
    addLine(text, std::string(replayEndLine));
    m_recording = false;
    m_draws.clear();
    m_clicks.clear();
    return text;
}

} // namespace zorbel

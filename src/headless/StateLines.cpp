/*
 * Flattens a match, its computer player, the recorded board and the clock into one list of name
 * and value strings. The lines are appended in a fixed sequence, and within it the loops follow
 * the order of the field table, the Control numbering, the timer table and the notice list, so
 * reordering one of those reorders the output. The arguments are only read.
 */
#include "headless/StateLines.h"

#include "headless/MatchFields.h"

namespace zorbel {

namespace {
std::string flag(bool value)
{
    return value ? "1" : "0";
}
} // namespace

std::vector<std::pair<std::string, std::string>> boardStateLines(
    const Match& match, const Computer& computer, const RecordingView& view, Millis now)
{
    std::vector<std::pair<std::string, std::string>> lines;
    auto add = [&lines](std::string name, std::string value) {
        lines.emplace_back(std::move(name), std::move(value));
    };

    const MatchState& state = match.state();
    for (const MatchField& field : matchFields())
        add(std::string(field.name), std::to_string(field.get(state, computer)));
    add("ball.x", std::to_string(state.ball.x));
    add("ball.y", std::to_string(state.ball.y));

    // Labels run from the possession arrow to the end of the scoreboard.
    for (int i = static_cast<int>(Control::arrow); i < controlCount; ++i) {
        // The cast relies on the controls being numbered without gaps up to controlCount - 1.
        const auto label = static_cast<Control>(i);
        add(std::string(controlName(label)), view.control(label).text);
    }
    // Starting again from 0 takes in the labels a second time: a label's bare name holds its text,
    // while its suffixed names hold its state.
    for (int i = 0; i < controlCount; ++i) {
        const auto control = static_cast<Control>(i);
        const std::string name(controlName(control));
        const RecordingView::ControlState& shown = view.control(control);
        add(name + ".visible", flag(shown.visible));
        add(name + ".enabled", flag(shown.enabled));
        add(name + ".x", std::to_string(shown.x));
        add(name + ".y", std::to_string(shown.y));
    }

    for (const auto& [name, member] : matchTimers()) {
        const Timer& timer = match.timers().*member;
        add(std::string(name) + ".running", flag(timer.running()));
        add(std::string(name) + ".interval", std::to_string(timer.interval()));
    }
    for (Notice notice : allNotices)
        add(std::string(noticeName(notice)) + ".open", flag(view.isOpen(notice)));
    // Both notice texts are listed whether or not their notice is open.
    add("FormGoal.Label1", view.noticeText(Notice::FormGoal, "Label1"));
    add("FormEnd.Label2", view.noticeText(Notice::FormEnd, "Label2"));

    const auto lastSound = view.lastSound();
    // Before the first sound the value is empty, but the name is still listed.
    add("sound.last", lastSound ? std::string(resourceOf(*lastSound).name) : "");
    add("sound.count", std::to_string(view.soundCount()));
    add("sound.playing", flag(view.soundPlaying()));
    add("now", std::to_string(now));
    return lines;
}

} // namespace zorbel

#pragma once

#include "match/MatchView.h"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace zorbel {

// A board without a window: keeps what the match last showed on every control, the open notices
// and the sounds started. The headless runner's board, and the tests' and benchmarks' too.
class RecordingView final : public MatchView {
public:
    struct ControlState {
        std::string text;
        bool visible;
        bool enabled;
        int x;
        int y;
    };

    RecordingView();

    void setText(Control label, std::string_view text) override { at(label).text = text; }
    void setVisible(Control control, bool visible) override { at(control).visible = visible; }
    void setEnabled(Control control, bool enabled) override { at(control).enabled = enabled; }
    void move(Control control, int x, int y) override;
    void showNotice(Notice notice) override { m_open[static_cast<int>(notice)] = true; }
    void closeNotice(Notice notice) override { m_open[static_cast<int>(notice)] = false; }
    void setNoticeText(Notice notice, std::string_view label, std::string_view text) override;
    void playSound(Sound sound) override;
    void stopSound() override { m_soundPlaying = false; }

    const ControlState& control(Control control) const
    {
        return m_controls[static_cast<int>(control)];
    }
    bool isOpen(Notice notice) const { return m_open[static_cast<int>(notice)]; }
    // The text of a notice's label, such as "FormGoal.Label1"; empty until set.
    std::string noticeText(Notice notice, std::string_view label) const;
    std::optional<Sound> lastSound() const { return m_lastSound; }
    int soundCount() const { return m_soundCount; }
    // False after a stop request, until the next sound starts.
    bool soundPlaying() const { return m_soundPlaying; }

private:
    ControlState& at(Control control) { return m_controls[static_cast<int>(control)]; }

    std::array<ControlState, controlCount> m_controls;
    std::array<bool, allNotices.size()> m_open {};
    std::map<std::string, std::string, std::less<>> m_noticeTexts;
    std::optional<Sound> m_lastSound;
    int m_soundCount = 0;
    bool m_soundPlaying = false;
};

} // namespace zorbel

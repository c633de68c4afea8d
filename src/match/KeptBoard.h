#pragma once

#include "match/MatchView.h"

#include <array>
#include <map>
#include <string>

namespace zorbel {

// A board the match draws on that keeps what it shows: every control's text, visibility, enabled
// state and place, and the notices open with their texts. While it is shown on another board every
// change passes on to it, so a match can be put aside and its board shown again as it stands.
class KeptBoard : public MatchView {
public:
    struct ControlState {
        std::string text;
        bool visible;
        bool enabled;
        int x;
        int y;
    };

    // The board as designed, every control enabled, no notice open.
    KeptBoard();

    // From now on every change passes on to `shown`, which is first made to show this board as
    // it stands, its notices included (no sound is played). Null keeps the changes here alone.
    void showOn(MatchView* shown);
    // Every change from now on passes on to `shown` as well, which already shows this board.
    void passChangesTo(MatchView* shown) { m_shown = shown; }

    void setText(Control label, std::string_view text) override;
    void setVisible(Control control, bool visible) override;
    void setEnabled(Control control, bool enabled) override;
    void move(Control control, int x, int y) override;
    void showNotice(Notice notice) override;
    void closeNotice(Notice notice) override;
    void setNoticeText(Notice notice, std::string_view label, std::string_view text) override;
    void playSound(Sound sound) override;
    void stopSound() override;

    const ControlState& control(Control control) const
    {
        return m_controls[static_cast<int>(control)];
    }
    // As on the board, a click reaches only a control that is enabled and shown.
    bool takesClick(Control control) const;
    bool isOpen(Notice notice) const { return m_open[static_cast<std::size_t>(notice)]; }
    // The text of a notice's label, such as the goal notice's "Label1"; empty until set.
    std::string noticeText(Notice notice, std::string_view label) const;

private:
    ControlState& at(Control control) { return m_controls[static_cast<int>(control)]; }

    std::array<ControlState, controlCount> m_controls;
    std::array<bool, allNotices.size()> m_open {};
    std::array<std::map<std::string, std::string, std::less<>>, allNotices.size()> m_noticeTexts;
    MatchView* m_shown = nullptr;
};

} // namespace zorbel

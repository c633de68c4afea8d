#pragma once

#include "match/MatchView.h"
#include "ui/board/NoticeWindow.h"

#include <QMap>
#include <QPointer>
#include <array>
#include <functional>

namespace zorbel {

class BoardWidget;
class SoundPlayer;

// The match's display on the real board, its notices over the main window, and its sounds.
class QtMatchView final : public MatchView {
public:
    // The notices tell the time on `clock`.
    QtMatchView(
        BoardWidget& board, SoundPlayer& sound, QWidget& mainWindow, const Scheduler& clock);

    void setText(Control label, std::string_view text) override;
    void setVisible(Control control, bool visible) override;
    void setEnabled(Control control, bool enabled) override;
    void move(Control control, int x, int y) override;
    void showNotice(Notice notice) override;
    void closeNotice(Notice notice) override;
    void setNoticeText(Notice notice, std::string_view label, std::string_view text) override;
    void playSound(Sound sound) override;
    void stopSound() override;

    // Whether a notice that opens takes the keyboard, as it does in a match; a replay's notices
    // leave it with the replay's controls.
    void setNoticesTakeKeys(bool take) { m_noticesTakeKeys = take; }

    // What the match last put in the notice's label, open or not.
    QString noticeText(Notice notice, const QString& label) const
    {
        return m_noticeTexts[static_cast<std::size_t>(notice)].value(label);
    }
    // The notice if it is open, else null.
    NoticeWindow* openNotice(Notice notice) const;
    // Called after every change the match makes to the board's controls, for what is drawn from
    // them.
    void onBoardChange(std::function<void()> changed) { m_boardChanged = std::move(changed); }
    // Called each time a notice is shown, with the notice's window.
    void onNoticeShown(std::function<void(Notice, NoticeWindow&)> shown)
    {
        m_noticeShown = std::move(shown);
    }

private:
    BoardWidget& m_board;
    SoundPlayer& m_sound;
    QWidget& m_mainWindow;
    const Scheduler& m_clock;
    std::array<QPointer<NoticeWindow>, allNotices.size()> m_notices;
    // What the match last put in each notice's labels, by label name, for a notice opened later.
    std::array<QMap<QString, QString>, allNotices.size()> m_noticeTexts;
    std::function<void()> m_boardChanged = [] {};
    std::function<void(Notice, NoticeWindow&)> m_noticeShown = [](Notice, NoticeWindow&) {};
    bool m_noticesTakeKeys = true;
};

} // namespace zorbel

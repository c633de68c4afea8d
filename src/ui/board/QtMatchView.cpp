/*
 * Carries out the match's display calls: changes to controls go to the board, sounds to the
 * player, and notices to windows created when first needed. The notices' texts are stored apart
 * from their windows, since a window is destroyed when it closes and a text may be set before one
 * exists. The two callbacks let other parts follow changes to the board and the opening of
 * notices.
 */
#include "ui/board/QtMatchView.h"

#include "match/BoardLayout.h"
#include "ui/board/BoardWidget.h"
#include "ui/platform/SoundPlayer.h"

namespace zorbel {

namespace {
QString qString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
} // namespace

QtMatchView::QtMatchView(
    BoardWidget& board, SoundPlayer& sound, QWidget& mainWindow, const Scheduler& clock)
    : m_board(board)
    , m_sound(sound)
    , m_mainWindow(mainWindow)
    , m_clock(clock)
{
}

void QtMatchView::setText(Control label, std::string_view text)
{
    if (label == Control::p1 || label == Control::p2) {
        m_board.showName(label, qString(text));
        return;
    }
    m_board.showText(label, qString(text));
    m_boardChanged();
}

void QtMatchView::setVisible(Control control, bool visible)
{
    m_board.control(control)->setVisible(visible);
    m_boardChanged();
}

void QtMatchView::setEnabled(Control control, bool enabled)
{
    m_board.control(control)->setClickable(enabled);
    m_boardChanged();
}

void QtMatchView::move(Control control, int x, int y)
{
    m_board.moveControl(control, x, y);
    m_boardChanged();
}

void QtMatchView::showNotice(Notice notice)
{
    if (m_noticesTakeKeys)
        m_mainWindow.raise();
    QPointer<NoticeWindow>& window = m_notices[static_cast<std::size_t>(notice)];
    // An open notice is reused. One that is closed but not yet deleted counts as gone: the pointer
    // moves to a new window while the old one is left to delete itself.
    if (!openNotice(notice))
        window = new NoticeWindow(notice, m_board.shownSize(), &m_mainWindow, m_clock);
    // Filled in before showing, so the notice appears with its words and final height. A stored
    // text returns at each later showing until the match replaces it.
    const QMap<QString, QString>& texts = m_noticeTexts[static_cast<std::size_t>(notice)];
    for (auto text = texts.constBegin(); text != texts.constEnd(); ++text)
        window->setLabelText(text.key(), text.value());
    window->placeOver(&m_mainWindow);
    // Must be set before show(), which reads it, and set anew each time because a reused window
    // may carry the other setting.
    window->setAttribute(Qt::WA_ShowWithoutActivating, !m_noticesTakeKeys);
    window->show();
    if (m_noticesTakeKeys)
        window->activateWindow();
    m_noticeShown(notice, *window);
}

NoticeWindow* QtMatchView::openNotice(Notice notice) const
{
    // A closed notice lingers until the event loop deletes it.
    NoticeWindow* window = m_notices[static_cast<std::size_t>(notice)];
    return window && window->isVisible() ? window : nullptr;
}

void QtMatchView::closeNotice(Notice notice)
{
    if (NoticeWindow* window = openNotice(notice))
        window->close();
}

void QtMatchView::setNoticeText(Notice notice, std::string_view label, std::string_view text)
{
    const QString name = qString(label);
    // Stored even when the notice is open, or its next window would come up with the older text.
    m_noticeTexts[static_cast<std::size_t>(notice)].insert(name, qString(text));
    if (NoticeWindow* window = openNotice(notice))
        window->setLabelText(name, qString(text));
}

void QtMatchView::playSound(Sound sound)
{
    m_sound.play(sound);
}

void QtMatchView::stopSound()
{
    m_sound.stop();
}

} // namespace zorbel

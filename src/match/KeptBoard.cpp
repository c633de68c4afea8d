#include "match/KeptBoard.h"

#include "match/BoardLayout.h"

namespace zorbel {

KeptBoard::KeptBoard()
{
    for (int i = 0; i < controlCount; ++i) {
        const ControlDesign& design = designOf(static_cast<Control>(i));
        m_controls[i] = { std::string(design.text), design.visible, true, design.x, design.y };
    }
}

void KeptBoard::showOn(MatchView* shown)
{
    m_shown = shown;
    if (!m_shown)
        return;
    for (int i = 0; i < controlCount; ++i) {
        const auto control = static_cast<Control>(i);
        const ControlState& state = m_controls[i];
        m_shown->setText(control, state.text);
        m_shown->setVisible(control, state.visible);
        m_shown->setEnabled(control, state.enabled);
        m_shown->move(control, state.x, state.y);
    }
    for (const Notice notice : allNotices) {
        for (const auto& [label, text] : m_noticeTexts[static_cast<std::size_t>(notice)])
            m_shown->setNoticeText(notice, label, text);
        if (isOpen(notice))
            m_shown->showNotice(notice);
        else
            m_shown->closeNotice(notice);
    }
}

void KeptBoard::setText(Control label, std::string_view text)
{
    at(label).text = text;
    if (m_shown)
        m_shown->setText(label, text);
}

void KeptBoard::setVisible(Control control, bool visible)
{
    at(control).visible = visible;
    if (m_shown)
        m_shown->setVisible(control, visible);
}

void KeptBoard::setEnabled(Control control, bool enabled)
{
    at(control).enabled = enabled;
    if (m_shown)
        m_shown->setEnabled(control, enabled);
}

void KeptBoard::move(Control control, int x, int y)
{
    at(control).x = x;
    at(control).y = y;
    if (m_shown)
        m_shown->move(control, x, y);
}

void KeptBoard::showNotice(Notice notice)
{
    m_open[static_cast<std::size_t>(notice)] = true;
    if (m_shown)
        m_shown->showNotice(notice);
}

void KeptBoard::closeNotice(Notice notice)
{
    m_open[static_cast<std::size_t>(notice)] = false;
    if (m_shown)
        m_shown->closeNotice(notice);
}

void KeptBoard::setNoticeText(Notice notice, std::string_view label, std::string_view text)
{
    auto& texts = m_noticeTexts[static_cast<std::size_t>(notice)];
    if (const auto found = texts.find(label); found != texts.end())
        found->second = text;
    else
        texts.emplace(label, text);
    if (m_shown)
        m_shown->setNoticeText(notice, label, text);
}

void KeptBoard::playSound(Sound sound)
{
    if (m_shown)
        m_shown->playSound(sound);
}

void KeptBoard::stopSound()
{
    if (m_shown)
        m_shown->stopSound();
}

bool KeptBoard::takesClick(Control control) const
{
    const ControlState& state = this->control(control);
    return state.enabled && state.visible;
}

std::string KeptBoard::noticeText(Notice notice, std::string_view label) const
{
    const auto& texts = m_noticeTexts[static_cast<std::size_t>(notice)];
    const auto found = texts.find(label);
    return found == texts.end() ? std::string() : found->second;
}

} // namespace zorbel

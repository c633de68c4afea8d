#include "headless/RecordingView.h"

#include "match/BoardLayout.h"

namespace zorbel {

RecordingView::RecordingView()
{
    for (int i = 0; i < controlCount; ++i) {
        const ControlDesign& design = designOf(static_cast<Control>(i));
        m_controls[i] = { std::string(design.text), design.visible, true, design.x, design.y };
    }
}

void RecordingView::move(Control control, int x, int y)
{
    at(control).x = x;
    at(control).y = y;
}

namespace {
std::string noticeLabelKey(Notice notice, std::string_view label)
{
    return std::string(noticeName(notice)) + "." + std::string(label);
}
} // namespace

void RecordingView::setNoticeText(Notice notice, std::string_view label, std::string_view text)
{
    m_noticeTexts[noticeLabelKey(notice, label)] = text;
}

std::string RecordingView::noticeText(Notice notice, std::string_view label) const
{
    const auto found = m_noticeTexts.find(noticeLabelKey(notice, label));
    return found == m_noticeTexts.end() ? std::string() : found->second;
}

void RecordingView::playSound(Sound sound)
{
    m_lastSound = sound;
    ++m_soundCount;
    m_soundPlaying = true;
}

} // namespace zorbel

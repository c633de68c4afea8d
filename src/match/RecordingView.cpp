#include "match/RecordingView.h"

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

void RecordingView::playSound(std::string_view resource)
{
    m_lastSound = resource;
    ++m_soundCount;
}

} // namespace zorbel

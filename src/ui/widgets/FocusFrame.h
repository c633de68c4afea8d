#pragma once

#include "ui/widgets/ShownSize.h"

#include <QPointer>
#include <QWidget>

namespace zorbel {

// A clear frame around the control of a window that holds the keyboard focus, drawn over the
// window's own look: a player moving with Tab sees where Space or Enter will go. Check boxes
// without a caption and picture buttons show no focus of their own.
class FocusFrame : public QWidget {
    Q_OBJECT

public:
    FocusFrame(QWidget& window, ShownSize shown);

    // The control the frame stands around, or null while it is hidden.
    QWidget* framed() const { return isVisible() ? m_framed.data() : nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focused);

    ShownSize m_shown;
    QPointer<QWidget> m_framed;
};

} // namespace zorbel

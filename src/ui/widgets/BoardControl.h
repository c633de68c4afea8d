#pragma once

#include "ui/widgets/ShownSize.h"

#include <QLabel>

namespace zorbel {

// A picture or label that takes clicks: the board's controls and the picture buttons of other
// windows. A click reaches the game only while the control is enabled; a disabled control looks
// the same, as the board's pictures do.
class BoardControl : public QLabel {
    Q_OBJECT

public:
    BoardControl(ShownSize shown, QWidget* parent);

    bool isClickable() const { return m_clickable; }
    // A screen reader hears when a button becomes available or unavailable.
    void setClickable(bool clickable);
    // A key standing for a click: it reaches the game only where a click could, on a control that
    // is enabled and shown.
    void pressByKey();
    // A control the player uses lights up under the pointer while it can be used.
    void setAnswersPointer(bool answers) { m_answersPointer = answers; }
    // A screen reader finds a push button where the player presses the picture: the board's
    // controls and the pictures that take the focus.
    bool isButton() const { return m_answersPointer || focusPolicy() != Qt::NoFocus; }
    bool isLit() const { return m_answersPointer && m_underPointer && m_clickable && !isHidden(); }
    // The size its light is drawn at, when the board is shown at another.
    void setShownSize(ShownSize shown) { m_shown = shown; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Space or Enter on a control that takes the focus, as on a button: the records window's
    // picture buttons do. The board's controls take no focus; their keys come through
    // `KeyboardPlay`.
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ShownSize m_shown;
    bool m_clickable = true;
    bool m_answersPointer = false;
    bool m_underPointer = false;
};

} // namespace zorbel

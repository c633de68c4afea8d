#pragma once

#include "core/Picture.h"
#include "core/Scheduler.h"
#include "match/Notice.h"
#include "ui/widgets/ShownSize.h"

#include <QLabel>
#include <QMap>
#include <QWidget>

namespace zorbel {

struct NoticeLabelDesign;

// One of the small borderless notices that open over the board: its picture, its labels, and
// whether a click on it closes it.
class NoticeWindow : public QWidget {
    Q_OBJECT

public:
    // The notice at the size the board is shown at; `clock` tells it how long it has been open.
    NoticeWindow(Notice notice, ShownSize shown, QWidget* mainWindow, const Scheduler& clock);

    // The label by its name ("Label1", "Label2"); null when the notice has no such label.
    QLabel* label(const QString& name) const { return m_labels.value(name).label; }
    // Shows a text in the label; a name in a box of its own is fitted inside the box.
    void setLabelText(const QString& name, const QString& text);
    // Places the notice at its offset from the main window's top-left corner.
    void placeOver(const QWidget* mainWindow);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A notice that closes on a click also closes on Enter, Space or Escape. The end notice
    // opens while a player may be pressing Space to roll: a key already down, or pressed in its
    // first second, leaves it open.
    void keyPressEvent(QKeyEvent* event) override;

private:
    ShownSize m_shown;
    QPoint m_offset; // twips
    bool m_closesOnClick = false;
    const Scheduler& m_clock;
    Millis m_keysCloseFrom; // when a closing key starts to count
    enum class LabelKind {
        sized, // grows to its text
        fitted, // one line in a box that does not grow: a name is fitted inside it
        sentence, // wraps at its box's width, shown only with text; the notice grows to hold it
    };
    struct ShownLabel {
        QLabel* label = nullptr;
        QFont designedFont;
        LabelKind kind = LabelKind::sized;
    };
    // The steps that build the notice: its colour and picture, then each label.
    void buildBackground(const QColor& colour, Picture picture);
    void buildLabel(const NoticeLabelDesign& design);
    void showSentence(QLabel& label, const QString& text);

    int m_designedHeight = 0;
    QMap<QString, ShownLabel> m_labels;
};

} // namespace zorbel

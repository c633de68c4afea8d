#pragma once

#include "ui/widgets/ShownSize.h"

#include <QObject>
#include <QPoint>

class QWidget;

namespace zorbel {

// Keeps a tool window at its place over the main window: put there now, again whenever it is
// moved, and each time it becomes the active window, so that it cannot be dragged away.
class KeptOverMainWindow : public QObject {
    Q_OBJECT

public:
    // `offset` is in twips from the main window's top-left corner, at the size the window is shown.
    KeptOverMainWindow(QWidget& window, const QWidget* mainWindow, QPoint offset, ShownSize shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QWidget& m_window;
    const QWidget* m_mainWindow;
    QPoint m_offset;
    ShownSize m_shown;
};

} // namespace zorbel

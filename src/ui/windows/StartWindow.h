#pragma once

#include "ui/widgets/ShownSize.h"

#include <QWidget>

namespace zorbel {

class PrintSurface;

// `FormStart`, on screen only while the main window loads: what the game is and how it is played.
class StartWindow : public QWidget {
    Q_OBJECT

public:
    explicit StartWindow(ShownSize shown);

    // Its designed size in twips, about the main window's with its menu bar.
    static constexpr QSize twipsSize() { return { 9510, 6870 }; }

    const PrintSurface& printed() const { return *m_surface; }

signals:
    // Its text has been drawn on the screen for the first time: the main window may load now
    // without leaving an empty box on the screen while it does.
    void drawn();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void printWelcome(); // what the game is and how it is played

    PrintSurface* m_surface;
    bool m_drawn = false;
};

} // namespace zorbel

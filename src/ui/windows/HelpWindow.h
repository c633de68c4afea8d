#pragma once

#include "core/Timer.h"
#include "game/HelpPages.h"
#include "ui/widgets/ShownSize.h"

#include <QWidget>
#include <array>

class QLabel;

namespace zorbel {

class PrintSurface;
class Scheduler;

// `Form9`, the game's manual: a home page with the title picture and a list of topics, and twelve
// text pages reached from the list or by paging, drawn in two steps on its timers.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    HelpWindow(QWidget* mainWindow, ShownSize shown, Scheduler& scheduler);

    const PrintSurface& printed() const { return *m_surface; }
    int page() const { return m_pages.page(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Enter or Space follows the label with the focus; Escape is Exit, Home is Home, Backspace
    // (or Page Up) is Back and Page Down is Next.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The steps that build the window, in order.
    void buildTitle(ShownSize shown); // the title picture
    void buildLabels(ShownSize shown);

    void follow(HelpLink link);
    void hideTopics(); // the first step after a page is set
    void drawPage(); // the second
    void showTopics(bool shown);
    void showTitle(bool shown);

    HelpPages m_pages;
    bool m_listShown = true; // the topic list, until a text page hides it
    PrintSurface* m_surface;
    QLabel* m_title; // `Picture1`
    std::array<QLabel*, helpLabels.size()> m_labels; // in the order of `helpLabels`
    Timer m_drawPageTimer;
    Timer m_hideTopicsTimer;
};

} // namespace zorbel

#pragma once

#include "browser/BrowserAddresses.h"
#include "ui/widgets/ShownSize.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QPluginLoader;

namespace zorbel {

// The browser that the Help menu's link entries open: its addresses, and the module it runs in.
struct BrowserSetup {
    BrowserAddresses addresses = defaultBrowserAddresses();
    // The module's file; empty for where the program finds it.
    QString module;
};

// Opens the browser window for a link entry. The first opening loads the browser module
// and with it the web engine, which the game never loads before. When the engine cannot start, the
// window says so in one line and the game goes on.
class BrowserLauncher {
public:
    explicit BrowserLauncher(BrowserSetup setup);
    ~BrowserLauncher();
    BrowserLauncher(const BrowserLauncher&) = delete;
    BrowserLauncher& operator=(const BrowserLauncher&) = delete;

    // A link entry: link number `view`. A browser already open is only brought to the front, on
    // the page it shows; otherwise a fresh one opens on the link's address, its words at the size
    // shown.
    void open(int view, ShownSize shown);
    // The frame `MDIForm1` while it is open, else null.
    QWidget* frame() const;
    // Ends the browser, if it is open.
    void close();

private:
    QWidget* load(int view, ShownSize shown);
    // The browser window with the one line that tells why it cannot start.
    QWidget* cannotStart(const QString& line, ShownSize shown) const;

    BrowserSetup m_setup;
    std::unique_ptr<QPluginLoader> m_loader;
    QPointer<QWidget> m_frame;
};

} // namespace zorbel

#include "ui/main/BrowserLauncher.h"

#include "browser/BrowserModule.h"
#include "ui/platform/ProgramModules.h"
#include "ui/platform/ResourceFiles.h"
#include "ui/widgets/GameFonts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPluginLoader>
#include <QVBoxLayout>

namespace zorbel {

namespace {
// What the engine says about the graphics it does without is for its developers: the game does not
// make a shared OpenGL context as it starts, which would cost every start, so the engine draws
// its pages in software, which a browser of a few pages does not feel.
const char* const engineGraphicsNotes[] = {
    "Qt WebEngine seems to be initialized from a plugin.",
    "WebEngineContext used before QtWebEngineCore::initialize()",
    "No suitable graphics backend found",
};
QtMessageHandler passedOn = nullptr;

void leaveOutEngineGraphicsNotes(
    QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    for (const char* note : engineGraphicsNotes) {
        if (text.startsWith(QLatin1String(note)))
            return;
    }
    passedOn(type, context, text);
}

BrowserLook gameLook(ShownSize shown)
{
    const std::pair<const char*, Picture> buttons[]
        = { { "Back", Picture::toolBack }, { "Forward", Picture::toolForward },
              { "Stop", Picture::toolStop }, { "Refresh", Picture::toolRefresh },
              { "Home", Picture::toolHome }, { "Search", Picture::toolSearch } };
    BrowserLook look { resourceIcon(Picture::appIcon), {}, gameFont(shown, "MS Sans Serif", 8) };
    for (const auto& [key, picture] : buttons)
        look.toolbarIcons.insert(key, resourceIcon(picture));
    return look;
}
} // namespace

BrowserLauncher::BrowserLauncher(BrowserSetup setup)
    : m_setup(std::move(setup))
{
}

BrowserLauncher::~BrowserLauncher()
{
    // The engine's windows go before the application they run in.
    delete m_frame;
}

void BrowserLauncher::open(int view, ShownSize shown)
{
    if (m_frame) {
        m_frame->setWindowState(m_frame->windowState() & ~Qt::WindowMinimized);
        m_frame->show();
        m_frame->raise();
        m_frame->activateWindow();
        return;
    }
    m_frame = load(view, shown);
}

QWidget* BrowserLauncher::frame() const
{
    // A closed frame lingers until the event loop deletes it.
    return m_frame && m_frame->isVisible() ? m_frame.data() : nullptr;
}

void BrowserLauncher::close()
{
    if (m_frame)
        m_frame->close();
}

QWidget* BrowserLauncher::load(int view, ShownSize shown)
{
    if (!m_loader) {
        // Once for the program, before the engine's library loads and speaks.
        if (!passedOn)
            passedOn = qInstallMessageHandler(leaveOutEngineGraphicsNotes);
        m_loader = std::make_unique<QPluginLoader>(m_setup.module.isEmpty()
                ? programModule(QCoreApplication::applicationDirPath(), "zorbel-browser.so")
                : m_setup.module);
    }
    auto* module = qobject_cast<BrowserModule*>(m_loader->instance());
    if (!module) {
        qWarning("The browser module did not load: %s", qPrintable(m_loader->errorString()));
        return cannotStart("The web browser cannot start: its part of the game is missing or "
                           "does not load.",
            shown);
    }
    if (const QString refusal = module->cannotStart(); !refusal.isEmpty())
        return cannotStart(refusal, shown);
    return module->openBrowser(view, m_setup.addresses, gameLook(shown));
}

QWidget* BrowserLauncher::cannotStart(const QString& line, ShownSize shown) const
{
    auto* window = new QWidget;
    window->setObjectName("MDIForm1");
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(" Zorbel Web Browser");
    window->setWindowIcon(resourceIcon(Picture::appIcon));
    auto* text = new QLabel(line, window);
    text->setObjectName("lblCannotStart");
    text->setFont(gameFont(shown, "MS Sans Serif", 8));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(text);
    window->show();
    return window;
}

} // namespace zorbel

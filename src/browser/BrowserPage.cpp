#include "browser/BrowserPage.h"

#include "core/Twips.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QWebEngineView>
#include <algorithm>

namespace zorbel {

namespace {
// The designed places and sizes, in twips within the page window.
constexpr int toolBarHeight = 540;
constexpr int panelHeight = 675;
constexpr int labelLeft = 45;
constexpr int labelTop = 60;
constexpr int boxLeft = 45; // at design; loading moves it
constexpr int boxTop = 300;
constexpr int viewLeft = 45;
constexpr int margin = 100;
constexpr int panelMargin = 30; // under the box, at the least

// The toolbar's buttons by key, in order, with their tool tips and the keys browsers give them
// ("; " between two keys that do the same).
struct ToolBarButton {
    const char* key;
    const char* toolTip;
    const char* shortcuts;
};
const ToolBarButton buttons[] = {
    { "Back", "Back to the page before", "Alt+Left" },
    { "Forward", "Forward to the page after", "Alt+Right" },
    { "Stop", "Stop loading the page", "" },
    { "Refresh", "Load the page again", "F5; Ctrl+R" },
    { "Home", "Go to the home page", "Alt+Home" },
    { "Search", "Go to the search page", "" },
};

// A tool button moved to by Tab shows it, whatever the desktop's style draws for focus.
constexpr const char* toolBarFocusStyle
    = "QToolButton:focus { border: 2px solid palette(highlight); border-radius: 3px; }";

int twips(int pixels)
{
    return pixels * twipsPerPixel;
}
} // namespace

BrowserPage::BrowserPage(
    const BrowserAddresses& addresses, const BrowserLook& look, QWidget* parent)
    : QWidget(parent)
    , m_addresses(addresses)
    , m_toolBar(new QToolBar(this))
    , m_addressPanel(new QWidget(this))
    , m_addressLabel(new QLabel("&Address:", m_addressPanel))
    , m_addressBox(new QComboBox(m_addressPanel))
    , m_view(new QWebEngineView(this))
{
    setObjectName("frmBrowser");
    buildToolBar(look);
    buildAddressLabel(look);
    buildAddressBox(look);
    startTheEngine();
    orderTheTabs();
}

void BrowserPage::orderTheTabs()
{
    // Top to bottom and left to right, as the window reads: the toolbar's buttons were made after
    // the box and the view.
    QWidget* previous = nullptr;
    for (QAction* button : m_toolBar->actions()) {
        QWidget* next = m_toolBar->widgetForAction(button);
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
    setTabOrder(previous, m_addressBox);
    setTabOrder(m_addressBox, m_view);
}

void BrowserPage::buildToolBar(const BrowserLook& look)
{
    m_toolBar->setObjectName("tbToolBar");
    m_toolBar->setIconSize(QSize(24, 24));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setStyleSheet(toolBarFocusStyle);
    for (const ToolBarButton& entry : buttons) {
        QAction* button = m_toolBar->addAction(look.toolbarIcons.value(entry.key), entry.key);
        button->setObjectName(entry.key);
        const QList<QKeySequence> keys = QKeySequence::listFromString(entry.shortcuts);
        button->setShortcuts(keys);
        button->setToolTip(keys.isEmpty() ? QString(entry.toolTip)
                                          : QString("%1 (%2)").arg(entry.toolTip,
                                              keys.front().toString(QKeySequence::NativeText)));
        // A toolbar's buttons take no focus of their own; these are in the Tab order.
        m_toolBar->widgetForAction(button)->setFocusPolicy(Qt::TabFocus);
        connect(button, &QAction::triggered, this,
            [this, key = QString(entry.key)] { buttonClicked(key); });
    }
    addWindowKeys();
}

void BrowserPage::addWindowKeys()
{
    // Ctrl+L: to the address box, its text chosen to be typed over.
    auto* toAddress = new QAction(this);
    toAddress->setShortcut(QKeySequence("Ctrl+L"));
    connect(toAddress, &QAction::triggered, this, [this] {
        m_addressBox->setFocus(Qt::ShortcutFocusReason);
        m_addressBox->lineEdit()->selectAll();
    });
    // Ctrl+W: closes the browser, as closing its frame does.
    auto* closeBrowser = new QAction(this);
    closeBrowser->setShortcut(QKeySequence("Ctrl+W"));
    connect(closeBrowser, &QAction::triggered, this, [this] { window()->close(); });
    addActions({ toAddress, closeBrowser });
}

void BrowserPage::buildAddressLabel(const BrowserLook& look)
{
    m_addressPanel->setObjectName("picAddress");
    m_addressLabel->setObjectName("lblAddress");
    m_addressLabel->setFont(look.font);
    m_addressLabel->setBuddy(m_addressBox);
    m_addressLabel->move(pixels(labelLeft), pixels(labelTop));
    m_addressLabel->resize(m_addressLabel->sizeHint());
}

void BrowserPage::buildAddressBox(const BrowserLook& look)
{
    m_addressBox->setObjectName("cboAddress");
    m_addressBox->setFont(look.font);
    // When its edit ends (Enter, or leaving the box) with the text of a list entry, the box
    // announces that entry as chosen. The edit is made here, so that a handler connected before
    // the box's own marks that moment, and only a real choice from the list goes anywhere.
    auto* edit = new QLineEdit(m_addressBox);
    connect(edit, &QLineEdit::editingFinished, this, [this] { m_editFinishing = true; });
    m_addressBox->setLineEdit(edit);
    connect(edit, &QLineEdit::editingFinished, this, [this] { m_editFinishing = false; });
    m_addressBox->setInsertPolicy(QComboBox::NoInsert);
    m_addressBox->setCompleter(nullptr);
    // The designed list: the link addresses. The program never adds to it.
    for (int link = 2; link <= 5; ++link) {
        if (!m_addresses.link(link).isEmpty())
            m_addressBox->addItem(m_addresses.link(link).toString());
    }
    m_addressBox->setCurrentIndex(-1);
    m_addressBox->move(pixels(boxLeft), pixels(boxTop));
    connect(edit, &QLineEdit::returnPressed, this, [this] { go(m_addressBox->currentText()); });
    connect(m_addressBox, &QComboBox::activated, this, [this](int index) {
        if (!m_editFinishing)
            go(m_addressBox->itemText(index));
    });
}

void BrowserPage::startTheEngine()
{
    m_view->setObjectName("brwWebBrowser");
    // The page starts its engine now, which puts the engine's drawing surface in the page window
    // before the frame is first shown: the frame's window is then made for it from the start.
    // Otherwise Qt makes the frame's window again once the engine draws, and the window manager
    // forgets that the frame was maximised.
    m_view->page()->runJavaScript(QString());
}

void BrowserPage::load(int view)
{
    m_toolBar->update();
    layOut();
    const int labelBottom = labelTop + twips(m_addressLabel->height());
    m_addressBox->move(pixels(50), pixels(labelBottom + 15));
    // The panel holds the box where it now stands.
    layOut();
    const QUrl address = m_addresses.link(view);
    if (!address.isEmpty()) {
        m_addressBox->setEditText(address.toString());
        go(m_addressBox->currentText());
    }
}

void BrowserPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void BrowserPage::layOut()
{
    // The toolbar and the panel are docked along the top, as wide as the page window. The panel
    // keeps its designed height unless the game's larger sizes give its letters more room than
    // that: then it holds the box whole.
    m_toolBar->setGeometry(0, 0, width(), pixels(toolBarHeight));
    const int boxBottom = m_addressBox->y() + m_addressBox->height() + pixels(panelMargin);
    m_addressPanel->setGeometry(
        0, pixels(toolBarHeight), width(), std::max(pixels(panelHeight), boxBottom));

    const int innerWidth = twips(width());
    const int innerHeight = twips(height());
    const int panelBottom = twips(m_addressPanel->y() + m_addressPanel->height());
    m_addressBox->resize(pixels(innerWidth - margin), m_addressBox->sizeHint().height());
    // The view stands right under the panel (its designed top, 840, is under the panel), so that
    // the rule's height leaves its 100 twips below it.
    m_view->setGeometry(pixels(viewLeft), pixels(panelBottom), pixels(innerWidth - margin),
        std::max(0, pixels(innerHeight - panelBottom - margin)));
}

void BrowserPage::go(const QString& address)
{
    const QString typed = address.trimmed();
    const QUrl url = QUrl::fromUserInput(typed);
    if (typed.isEmpty() || !url.isValid())
        return;
    m_view->setUrl(url);
}

void BrowserPage::buttonClicked(const QString& key)
{
    if (key == "Back")
        m_view->back();
    else if (key == "Forward")
        m_view->forward();
    else if (key == "Stop")
        m_view->stop();
    else if (key == "Refresh")
        m_view->reload();
    else if (key == "Home")
        m_view->setUrl(m_addresses.home);
    else if (key == "Search")
        m_view->setUrl(m_addresses.search);
}

} // namespace zorbel

#pragma once

#include "browser/BrowserModule.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QToolBar;
class QWebEngineView;

namespace zorbel {

// `frmBrowser`, the page window: the toolbar `tbToolBar`, the panel `picAddress` with the label
// `lblAddress` and the address box `cboAddress`, and the page view `brwWebBrowser`, placed in
// twips as the game lays them out.
class BrowserPage : public QWidget {
    Q_OBJECT

public:
    BrowserPage(
        const BrowserAddresses& addresses, const BrowserLook& look, QWidget* parent = nullptr);

    // Loading steps 2 to 5, once the page window stands shown inside its frame (step 1): refresh
    // the toolbar, lay out, move the address box under its label, and go to link number `view`.
    void load(int view);

    QWebEngineView* view() const { return m_view; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildToolBar(const BrowserLook& look);
    // The keys of the whole window that no button shows: Ctrl+L and Ctrl+W.
    void addWindowKeys();
    void buildAddressLabel(const BrowserLook& look);
    void buildAddressBox(const BrowserLook& look);
    void startTheEngine();
    void orderTheTabs();
    // The resize rule.
    void layOut();
    // Goes to the address as typed; an address that leads nowhere shows the engine's error page.
    void go(const QString& address);
    void buttonClicked(const QString& key);

    BrowserAddresses m_addresses;
    QToolBar* m_toolBar;
    QWidget* m_addressPanel;
    QLabel* m_addressLabel;
    QComboBox* m_addressBox;
    QWebEngineView* m_view;
    // Set while the box's own text edit finishes, when the box would announce a list entry that
    // was only typed.
    bool m_editFinishing = false;
};

} // namespace zorbel

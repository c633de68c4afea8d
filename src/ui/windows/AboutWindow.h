#pragma once

#include "ui/widgets/ShownSize.h"

#include <QDialog>

#include <filesystem>

namespace zorbel {

class PrintSurface;

// `form8`, About Zorbel: the icon, the title lettering, the version, a short description and the
// legal notice, and where the saved files are kept; closed by OK, Enter or Esc.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    AboutWindow(QWidget* mainWindow, ShownSize shown, const std::filesystem::path& saveFolder);

    const PrintSurface& printed() const { return *m_surface; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The steps that build the window, in order.
    void buildHeading();
    void buildOk();
    void printNotice(const std::filesystem::path& saveFolder);

    ShownSize m_shown;
    PrintSurface* m_surface;
};

} // namespace zorbel

#pragma once

#include "game/ImageSettingsChoice.h"
#include "ui/widgets/ShownSize.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;

namespace zorbel {

// `Form7`, Image Settings: the scene picked in the BackGrounds menu in its solid and transparent
// forms side by side, one of them ticked; OK applies the ticked one, Exit closes without a change.
class ImageSettingsWindow : public QWidget {
    Q_OBJECT

public:
    // `apply` is the main window's apply step, given the form ticked at OK.
    ImageSettingsWindow(
        QWidget* mainWindow, ShownSize shown, int pic1, std::function<void(SceneForm)> apply);

protected:
    void changeEvent(QEvent* event) override;

private:
    void activated();
    void showChoice();
    void ok();

    QWidget* m_mainWindow;
    ShownSize m_shown;
    int m_pic1; // the scene picked, 0 Default, 1 to 6 Scene1 to Scene6
    std::function<void(SceneForm)> m_apply;
    ImageSettingsChoice m_choice;
    QLabel* m_solidPreview; // `Picture1`
    QLabel* m_transparentPreview; // `Picture2`
    QCheckBox* m_solid; // `Check1`
    QCheckBox* m_transparent; // `Check2`
};

} // namespace zorbel

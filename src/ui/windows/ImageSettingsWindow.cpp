/*
 * Lets the player compare two forms of one scene and hand the ticked one to a callback. The check
 * boxes report to m_choice, which holds the answer, and showChoice copies that answer back to both
 * boxes. Gaining activation places the window against the main window and loads the previews
 * again. Only ok calls m_apply; closing by any other way leaves the scene as it was.
 */
#include "ui/windows/ImageSettingsWindow.h"

#include "ui/platform/ResourceFiles.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/GameFonts.h"
#include "ui/widgets/ShownPicture.h"
#include "ui/widgets/ShownSizeStyle.h"
#include "ui/widgets/ToolWindowFrame.h"
#include "ui/widgets/WindowKeys.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace zorbel {

namespace {
// The window has two columns, starting at 240 and 2400. With a width of 1935 the first ends at
// 2175, leaving 225 between them, and the second ends at 4335 of the window's 4620. The buttons
// use the same lefts and width, so a change here needs one there.
QLabel* preview(QWidget* parent, ShownSize shown, const char* name, int left)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // The sunken border takes the two pixels a side the box is larger than its picture.
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(qRound(shown.scaled(2)));
    label->setGeometry(shown.rect(left, 360, 1935, 1455));
    return label;
}

QCheckBox* checkBox(
    QWidget* parent, ShownSize shown, const char* name, const char* caption, QRect twips)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(shown.rect(twips.x(), twips.y(), twips.width(), twips.height()));
    followShownSize(*box, shown);
    return box;
}

QPushButton* button(
    QWidget* parent, ShownSize shown, const char* name, const char* caption, int left)
{
    auto* push = new QPushButton(caption, parent);
    push->setObjectName(name);
    push->setGeometry(shown.rect(left, 2760, 1935, 495));
    followShownSize(*push, shown);
    return push;
}
} // namespace

ImageSettingsWindow::ImageSettingsWindow(
    QWidget* mainWindow, ShownSize shown, int pic1, std::function<void(SceneForm)> apply)
    : QWidget(mainWindow, toolWindowFlags(TitleBar::closeBox))
    , m_mainWindow(mainWindow)
    , m_shown(shown)
    , m_pic1(pic1)
    , m_apply(std::move(apply))
    , m_solidPreview(preview(this, shown, "Picture1", 240))
    , m_transparentPreview(preview(this, shown, "Picture2", 2400))
    , m_solid(checkBox(this, shown, "Check1", " Solid?", QRect(240, 2160, 855, 255)))
    , m_transparent(checkBox(this, shown, "Check2", " Transparent?", QRect(2400, 2160, 1335, 255)))
{
    setObjectName("Form7");
    new ToolWindowFrame(*this);
    setWindowTitle("Image Settings...");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(shown.size(4620, 3435));
    setFont(gameFont(shown, "MS Sans Serif", 8.25));

    // Listens to toggled, so a tick set from code counts like a click. The handler shows both
    // boxes again because a change to one may alter what m_choice holds for the other.
    connect(m_solid, &QCheckBox::toggled, this, [this](bool ticked) {
        m_choice.setSolid(ticked);
        showChoice();
    });
    connect(m_transparent, &QCheckBox::toggled, this, [this](bool ticked) {
        m_choice.setTransparent(ticked);
        showChoice();
    });
    connect(button(this, shown, "Command1", "OK", 240), &QPushButton::clicked, this,
        &ImageSettingsWindow::ok);
    connect(button(this, shown, "Command2", "Exit", 2400), &QPushButton::clicked, this,
        &QWidget::close);

    new FocusFrame(*this, shown);
    new WindowKeys(
        *this, [this] { close(); }, [this] { ok(); });
    showChoice();
    // Called directly so that the place and the pictures are set before the window is first shown.
    activated();
}

void ImageSettingsWindow::activated()
{
    // A window dragged elsewhere is moved back here the next time it becomes active.
    if (m_mainWindow)
        move(m_mainWindow->pos() + m_shown.point(2440, 2380));
    m_solidPreview->setPixmap(
        shownPicture(sceneFile(m_pic1, SceneForm::solidPreview), m_shown, *this));
    m_transparentPreview->setPixmap(
        shownPicture(sceneFile(m_pic1, SceneForm::transparentPreview), m_shown, *this));
}

void ImageSettingsWindow::showChoice()
{
    // Without the blockers, setChecked would emit toggled, and a half-updated pair of boxes would
    // be written back into m_choice.
    const QSignalBlocker quietSolid(m_solid);
    const QSignalBlocker quietTransparent(m_transparent);
    m_solid->setChecked(m_choice.solid());
    m_transparent->setChecked(m_choice.transparent());
}

void ImageSettingsWindow::ok()
{
    // The form is optional: when there is none to apply, OK just closes.
    if (const auto form = m_choice.formToApply())
        m_apply(*form);
    close();
}

void ImageSettingsWindow::changeEvent(QEvent* event)
{
    // Qt sends this event on losing activation as well as on gaining it, so isActiveWindow picks
    // out the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activated();
    QWidget::changeEvent(event);
}

} // namespace zorbel

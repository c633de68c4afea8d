#include "ui/widgets/WidgetAccessibility.h"

#include "ui/widgets/BoardControl.h"
#include "ui/widgets/PrintSurface.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QPixmap>

namespace zorbel {

namespace {
// A picture or label of the game's own: a push button where the player presses it, named by its
// accessible name, unavailable while a click would do nothing, and pressed through the same gate
// as a key; otherwise its picture or its text. What it is is asked each time, since a window may
// make it a button after building it.
class AccessibleBoardControl : public QAccessibleWidget {
public:
    explicit AccessibleBoardControl(BoardControl* control)
        : QAccessibleWidget(control)
    {
    }

    QAccessible::Role role() const override
    {
        if (control()->isButton())
            return QAccessible::Button;
        return control()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && control()->accessibleName().isEmpty())
            return control()->text();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.disabled = state.disabled || (control()->isButton() && !control()->isClickable());
        return state;
    }
    QStringList actionNames() const override
    {
        return control()->isButton() ? QStringList { pressAction() } : QStringList {};
    }
    void doAction(const QString& action) override
    {
        if (control()->isButton() && action == pressAction())
            control()->pressByKey();
    }

private:
    BoardControl* control() const { return static_cast<BoardControl*>(widget()); }
};

// The lines a window printed, read as its text.
class AccessiblePrintSurface : public QAccessibleWidget {
public:
    explicit AccessiblePrintSurface(PrintSurface* surface)
        : QAccessibleWidget(surface, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<PrintSurface*>(widget())->readText();
        return QAccessibleWidget::text(kind);
    }
};

// A tick box that a reader turns over as a click would: the window's reaction to the click runs,
// where Qt's own toggle would only flip the tick.
class AccessibleTickBox : public QAccessibleWidget {
public:
    explicit AccessibleTickBox(QCheckBox* box)
        : QAccessibleWidget(box, QAccessible::CheckBox)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && box()->accessibleName().isEmpty())
            return box()->text();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = box()->isChecked();
        return state;
    }
    QStringList actionNames() const override { return { toggleAction() }; }
    void doAction(const QString& action) override
    {
        if (action == toggleAction() && box()->isEnabled())
            box()->click();
    }

private:
    QCheckBox* box() const { return static_cast<QCheckBox*>(widget()); }
};

QAccessibleInterface* widgetInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(BoardControl::staticMetaObject.className())) {
        return new AccessibleBoardControl(static_cast<BoardControl*>(object));
    }
    if (className == QLatin1String(QCheckBox::staticMetaObject.className()))
        return new AccessibleTickBox(static_cast<QCheckBox*>(object));
    if (className == QLatin1String(PrintSurface::staticMetaObject.className()))
        return new AccessiblePrintSurface(static_cast<PrintSurface*>(object));
    return nullptr;
}
} // namespace

void installWidgetAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&widgetInterface);
        return true;
    }();
    (void)installed;
}

} // namespace zorbel

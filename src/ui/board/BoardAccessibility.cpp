#include "ui/board/BoardAccessibility.h"

#include "ui/board/BoardText.h"
#include "ui/board/BoardWidget.h"

#include <QAccessibleWidget>
#include <QWindow>

namespace zorbel {

namespace {
// The board with only the parts a player reads or presses as its children.
class AccessibleBoard : public QAccessibleWidget {
public:
    explicit AccessibleBoard(BoardWidget* board)
        : QAccessibleWidget(board, QAccessible::Pane)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? QStringLiteral("Board") : QAccessibleWidget::text(kind);
    }
    int childCount() const override { return int(parts().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const auto found = parts();
        if (index < 0 || index >= int(found.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(found[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto found = parts();
        const auto at = std::find(found.begin(), found.end(), child ? child->object() : nullptr);
        return at == found.end() ? -1 : int(at - found.begin());
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }

private:
    std::vector<QObject*> parts() const
    {
        return static_cast<BoardWidget*>(widget())->readableParts();
    }
};

class AccessibleBoardText : public QAccessibleObject {
public:
    explicit AccessibleBoardText(BoardText* text)
        : QAccessibleObject(text)
    {
    }

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(boardText()->board());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? boardText()->text() : QString();
    }
    QAccessible::Role role() const override
    {
        return boardText()->kind() == BoardText::Kind::news ? QAccessible::AlertMessage
                                                            : QAccessible::StaticText;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !boardText()->board()->isVisible();
        return state;
    }
    QRect rect() const override
    {
        const QRect place = boardText()->place();
        return { boardText()->board()->mapToGlobal(place.topLeft()), place.size() };
    }
    QWindow* window() const override { return boardText()->board()->window()->windowHandle(); }

private:
    BoardText* boardText() const { return static_cast<BoardText*>(object()); }
};

QAccessibleInterface* boardInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(BoardWidget::staticMetaObject.className()))
        return new AccessibleBoard(static_cast<BoardWidget*>(object));
    if (className == QLatin1String(BoardText::staticMetaObject.className()))
        return new AccessibleBoardText(static_cast<BoardText*>(object));
    return nullptr;
}
} // namespace

void installBoardAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&boardInterface);
        return true;
    }();
    (void)installed;
}

} // namespace zorbel

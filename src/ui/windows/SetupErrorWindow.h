#pragma once

#include "ui/widgets/ShownSize.h"

#include <QWidget>

class QLabel;

namespace zorbel {

class PrintSurface;

// `Form6`, the error window over the New Game dialog: every rule the choices must meet, whichever
// failed, and a line on a name that cannot be a player, closed by its "Continue" picture.
class SetupErrorWindow : public QWidget {
    Q_OBJECT

public:
    SetupErrorWindow(QWidget* dialog, ShownSize shown, const QString& nameProblem);

    const PrintSurface& printed() const { return *m_surface; }
    QString nameProblem() const;

signals:
    void continued();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The steps that build the window, in order.
    void printRules(ShownSize shown);
    void placeContinue(ShownSize shown); // the "Continue" picture
    void tellNameProblem(ShownSize shown, const QString& nameProblem); // when there is one

    void proceed();

    PrintSurface* m_surface;
    QLabel* m_nameProblem;
    QLabel* m_ok;
};

} // namespace zorbel

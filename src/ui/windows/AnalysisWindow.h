#pragma once

#include "game/MatchAnalysis.h"
#include "ui/widgets/ShownSize.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace zorbel {

// `FormAnalysis`, a kept match weighed kick by kick: a chart of player 1's chance to win through
// the match with the goals and the quarter ends marked, the two players' totals, and each player's
// costliest kicks. Choosing one shows the kick chosen beside the best kick and asks for the replay
// to go there.
class AnalysisWindow : public QWidget {
    Q_OBJECT

public:
    AnalysisWindow(QWidget* parent, ShownSize shown, MatchAnalysis analysis);

    const MatchAnalysis& analysis() const { return m_analysis; }

signals:
    // The replay should stand where this kick leaves the foot.
    void kickChosen(Millis at);

private:
    QWidget* buildChart();
    void buildCostliestList();
    void showChosenKick();
    void goToKick();

    ShownSize m_shown;
    MatchAnalysis m_analysis;
    QTreeWidget* m_costliest;
    QLabel* m_chosen;
    QLabel* m_best;
    QPushButton* m_goToKick;
};

} // namespace zorbel

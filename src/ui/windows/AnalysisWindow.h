#pragma once

#include "game/MatchAnalysis.h"
#include "ui/widgets/ShownSize.h"

#include <QWidget>

#include <initializer_list>

class QChart;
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
    void addChanceAndGoals(QChart& chart) const;
    void addQuarterEnds(QChart& chart) const;
    void addAxes(QChart& chart) const;
    void buildCostliestList();
    void buildKickLabels();
    // The chart, which takes the height to spare, the widgets under it, the two kicks side by
    // side, and the buttons.
    void layOut(QWidget* chart, std::initializer_list<QWidget*> under, QPushButton* close);
    void connectControls(QPushButton& close);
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

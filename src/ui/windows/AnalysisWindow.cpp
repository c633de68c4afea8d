/*
 * Shows a finished match analysis in a window of its own: a chart of the first player's chance to
 * win, totals, a list of costly kicks, and the chosen kick beside the best one. The constructor
 * takes the analysis over, builds the parts from it, lays them out and then connects them. Each
 * row of the list carries a place in the analysis's kicks. Choosing a row looks that kick up for
 * the two labels, and going to it emits `kickChosen` for the window's owner to act on.
 */
#include "ui/windows/AnalysisWindow.h"

#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/GameFonts.h"
#include "ui/widgets/ShownSizeStyle.h"
#include "ui/widgets/ToolWindowFrame.h"
#include "ui/widgets/WindowKeys.h"

#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTreeWidget>
#include <QValueAxis>

namespace zorbel {

namespace {
QString qString(const std::string& text)
{
    return QString::fromStdString(text);
}

// The format must take exactly one double. By default 1.234 reads "1.23"; callers pass a "+" flag
// where the sign matters, so "%+.2f" gives "+1.23".
QString points(double value, const char* format = "%.2f")
{
    return QString::asprintf(format, value);
}

// The chance is a fraction of 1, rounded to a whole percent: 0.537 reads "54 %".
QString percent(double chance)
{
    return QString::number(qRound(chance * 100)) + " %";
}

// "Ann: 34 kicks, 5.3 points given away, luck +1.2", as the headless runner says it.
QString totalsLine(const std::string& name, const KickTotals& totals)
{
    return qString(name) + ": " + QString::number(totals.kicks) + " kicks, "
        + points(totals.givenAway, "%.1f") + " points given away, luck "
        + points(totals.luck, "%+.1f");
}

// A kick's legs, its worth and the kicker's chance after it.
QString kickText(const char* heading, const WeighedKick& kick, double chance)
{
    // One arg call fills all four places in a single pass, so the "%" in the chance's text is not
    // taken for another place marker.
    return QString("%1: %2\nworth %3 points, chance to win %4")
        .arg(heading, qString(kickLegs(kick)), points(kick.worth, "%+.2f"), percent(chance));
}

QPushButton* button(QWidget* parent, ShownSize shown, const char* name, const char* caption)
{
    auto* push = new QPushButton(caption, parent);
    push->setObjectName(name);
    // Changes nothing at Normal, where the button keeps the application's style.
    followShownSize(*push, shown);
    return push;
}

// A series of points in minutes gone and chance in percent.
template <typename Series> Series* seriesOf(const QString& name, const std::vector<QPointF>& points)
{
    // The series has no owner yet: the caller hands it to a chart, which then owns it.
    auto* series = new Series;
    series->setName(name);
    for (const QPointF& point : points)
        series->append(point);
    return series;
}

// Player 1's chance at the time of the goal: the chance after the kick that scored it.
double chanceAt(const MatchAnalysis& analysis, double minutesGone)
{
    // Takes the first point at or after the given time, so the points must run in order of time.
    // With points at 10 and 20 minutes, a goal at 10 takes the first and one at 12 the second.
    for (const ChancePoint& point : analysis.chances) {
        if (point.minutesGone >= minutesGone)
            return point.chance;
    }
    // A time past the last point takes the last chance, so there must be at least one point.
    return analysis.chances.back().chance;
}
} // namespace

AnalysisWindow::AnalysisWindow(QWidget* parent, ShownSize shown, MatchAnalysis analysis)
    : QWidget(parent, Qt::Window)
    , m_shown(shown)
    , m_analysis(std::move(analysis))
    , m_costliest(new QTreeWidget(this))
    , m_chosen(new QLabel(this))
    , m_best(new QLabel(this))
    , m_goToKick(button(this, shown, "GoToKick", "&Go to Kick"))
{
    setObjectName("FormAnalysis");
    new ToolWindowFrame(*this);
    // From here on the names come from m_analysis, as the parameter has been moved from.
    setWindowTitle(qString("Analysis: " + m_analysis.names[0] + " v " + m_analysis.names[1]));
    // The window deletes itself once closed, so it must be made with new and not be used after
    // closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(gameFont(shown, "MS Sans Serif", 8.25));

    QWidget* chart = buildChart();
    auto* summary = new QLabel(qString(chanceSummary(m_analysis)), this);
    summary->setObjectName("ChanceSummary");
    summary->setWordWrap(true);
    auto* totals = new QLabel(totalsLine(m_analysis.names[0], m_analysis.totals[0]) + '\n'
            + totalsLine(m_analysis.names[1], m_analysis.totals[1]),
        this);
    totals->setObjectName("Totals");
    totals->setAccessibleName("Totals");
    buildCostliestList();
    buildKickLabels();
    auto* close = button(this, shown, "Close", "&Close");
    // The list goes between the totals and the kick labels, and the layout takes the order given
    // here.
    layOut(chart, { summary, totals, m_costliest }, close);
    connectControls(*close);

    // The controls are connected by now, so choosing the first row already fills the labels
    // through the signal.
    if (m_costliest->topLevelItemCount() > 0)
        m_costliest->setCurrentItem(m_costliest->topLevelItem(0));
    // With an empty list no row becomes current and no signal comes; this call then sets the
    // labels and disables the button.
    showChosenKick();
    // With the focus on the list, the arrow keys move between kicks and Enter goes to the kick
    // instead of pressing a focused button.
    m_costliest->setFocus();
}

void AnalysisWindow::buildKickLabels()
{
    for (QLabel* kick : { m_chosen, m_best }) {
        kick->setFrameShape(QFrame::Box);
        // The minimum holds even while a label is empty, so the best kick's box does not collapse
        // when it is cleared.
        kick->setMinimumWidth(m_shown.size(5400, 0).width());
    }
    m_chosen->setObjectName("ChosenKick");
    m_chosen->setAccessibleName("Kick chosen");
    m_best->setObjectName("BestKick");
    m_best->setAccessibleName("Best kick");
}

void AnalysisWindow::layOut(
    QWidget* chart, std::initializer_list<QWidget*> under, QPushButton* close)
{
    auto* sideBySide = new QHBoxLayout;
    sideBySide->addWidget(m_chosen);
    sideBySide->addWidget(m_best);
    auto* foot = new QHBoxLayout;
    foot->addWidget(m_goToKick);
    foot->addStretch();
    foot->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    // Only the chart has a stretch factor, so it takes the extra height when the window grows.
    layout->addWidget(chart, 1);
    for (QWidget* widget : under)
        layout->addWidget(widget);
    layout->addLayout(sideBySide);
    layout->addLayout(foot);
}

void AnalysisWindow::connectControls(QPushButton& close)
{
    connect(m_goToKick, &QPushButton::clicked, this, &AnalysisWindow::goToKick);
    // The clicked row is already the current one when this arrives, so goToKick needs no argument.
    connect(m_costliest, &QTreeWidget::itemDoubleClicked, this, &AnalysisWindow::goToKick);
    connect(m_costliest, &QTreeWidget::currentItemChanged, this, &AnalysisWindow::showChosenKick);
    connect(&close, &QPushButton::clicked, this, &QWidget::close);
    // Outside a QDialog this only marks the button as the default; Enter reaches goToKick through
    // the WindowKeys below.
    m_goToKick->setDefault(true);
    // The call is qualified because the parameter `close` hides the member function of that name.
    new WindowKeys(
        *this, [this] { QWidget::close(); }, [this] { goToKick(); });
    new FocusFrame(*this, m_shown);
}

QWidget* AnalysisWindow::buildChart()
{
    auto* chart = new QChart;
    // The series go in before the axes, since addAxes attaches only the series the chart already
    // holds.
    addChanceAndGoals(*chart);
    addQuarterEnds(*chart);
    addAxes(*chart);
    chart->legend()->setAlignment(Qt::AlignBottom);

    // The view takes ownership of the chart, and the window owns the view.
    auto* view = new QChartView(chart, this);
    view->setObjectName("ChanceChart");
    view->setAccessibleName(qString(m_analysis.names[0] + "'s chance to win through the match"));
    view->setAccessibleDescription(qString(chanceSummary(m_analysis)));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(m_shown.size(11000, 4800));
    return view;
}

void AnalysisWindow::addChanceAndGoals(QChart& chart) const
{
    // Chances are fractions and the axis runs to 100, so 0.5 is drawn at 50.
    std::vector<QPointF> curve;
    for (const ChancePoint& point : m_analysis.chances)
        curve.emplace_back(point.minutesGone, point.chance * 100);
    chart.addSeries(
        seriesOf<QLineSeries>(qString(m_analysis.names[0] + "'s chance to win"), curve));
    // Scorers count from 1 and names from 0. A player without goals still gets a series, an empty
    // one, so the legend names both.
    for (int scorer : { 1, 2 }) {
        std::vector<QPointF> goals;
        for (const GoalMark& goal : m_analysis.goals) {
            if (goal.scorer == scorer)
                goals.emplace_back(goal.minutesGone, chanceAt(m_analysis, goal.minutesGone) * 100);
        }
        chart.addSeries(
            seriesOf<QScatterSeries>(qString("Goals by " + m_analysis.names[scorer - 1]), goals));
    }
}

void AnalysisWindow::addQuarterEnds(QChart& chart) const
{
    // A line down the chart at each quarter's end, named once in the legend.
    for (const double end : m_analysis.quarterEnds) {
        // Two points at the same minute make an upright line over the chance axis's whole range:
        // an end at 25 gives (25, 0) to (25, 100).
        auto* line = seriesOf<QLineSeries>("Quarter ends", { { end, 0 }, { end, 100 } });
        line->setPen(QPen(Qt::gray, 1, Qt::DashLine));
        // The legend has a marker for the line only once the chart holds it, so the later ones are
        // hidden after this.
        chart.addSeries(line);
        if (end != m_analysis.quarterEnds.front())
            chart.legend()->markers(line).front()->setVisible(false);
    }
}

void AnalysisWindow::addAxes(QChart& chart) const
{
    auto* minutes = new QValueAxis;
    minutes->setTitleText("Minutes of the match");
    // The axis stops at the last quarter's end, so there must be at least one.
    minutes->setRange(0, m_analysis.quarterEnds.back());
    // One tick more than there are quarters, for the start: ends at 20, 40, 60 and 80 give five
    // ticks, which fall on 0 and on each end when the quarters are equally long.
    minutes->setTickCount(static_cast<int>(m_analysis.quarterEnds.size()) + 1);
    minutes->setLabelFormat("%.0f");
    auto* chance = new QValueAxis;
    chance->setTitleText("Chance to win (%)");
    chance->setRange(0, 100);
    chance->setLabelFormat("%.0f");
    // An axis must belong to the chart before a series can be attached to it.
    chart.addAxis(minutes, Qt::AlignBottom);
    chart.addAxis(chance, Qt::AlignLeft);
    for (QAbstractSeries* series : chart.series()) {
        series->attachAxis(minutes);
        series->attachAxis(chance);
    }
}

void AnalysisWindow::buildCostliestList()
{
    m_costliest->setObjectName("CostliestKicks");
    m_costliest->setAccessibleName("Costliest kicks");
    m_costliest->setHeaderLabels(
        { "Player", "Time", "Dice", "Kicked", "Best", "Points given away", "Chance given away" });
    m_costliest->setRootIsDecorated(false);
    m_costliest->setUniformRowHeights(true);
    m_costliest->setAllColumnsShowFocus(true);
    m_costliest->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Ten rows, the five of each player, without a scroll bar.
    m_costliest->setMinimumHeight(m_shown.pixels(3300));
    for (std::size_t player = 0; player < 2; ++player) {
        // The analysis lists places in its kicks, not the kicks themselves; the rows keep its
        // order, the first player's before the second's.
        for (const std::size_t place : m_analysis.costliest[player]) {
            const ReviewedKick& kick = m_analysis.kicks[place];
            // Building the row with the list as its parent appends it and gives the list
            // ownership.
            auto* row = new QTreeWidgetItem(m_costliest,
                { qString(m_analysis.names[player]), qString(kickClock(kick)),
                    QString("%1 %2").arg(kick.chosen.dice.first).arg(kick.chosen.dice.second),
                    qString(kickLegs(kick.chosen)), qString(kickLegs(kick.best)),
                    points(kick.givenAway()), percent(kick.chanceGivenAway()) });
            // showChosenKick and goToKick read this place back to find the kick, so
            // m_analysis.kicks must keep its order while the window lives.
            row->setData(0, Qt::UserRole, static_cast<qulonglong>(place));
        }
    }
}

void AnalysisWindow::showChosenKick()
{
    const QTreeWidgetItem* row = m_costliest->currentItem();
    // Runs on every change of row, so the button is enabled again as soon as a row is current.
    m_goToKick->setEnabled(row != nullptr);
    if (!row) {
        m_chosen->setText("No kick gave anything away.");
        // Without a row there is no best kick to set beside it, so any earlier text goes.
        m_best->clear();
        return;
    }
    const ReviewedKick& kick = m_analysis.kicks[row->data(0, Qt::UserRole).toULongLong()];
    m_chosen->setText(kickText("Kick chosen", kick.chosen, kick.chanceChosen));
    m_best->setText(kickText("Best kick", kick.best, kick.chanceBest));
}

void AnalysisWindow::goToKick()
{
    // A disabled button does not stop Enter, which calls this directly through WindowKeys, so an
    // empty list is checked for here too. The window stays open after the signal.
    if (const QTreeWidgetItem* row = m_costliest->currentItem())
        emit kickChosen(m_analysis.kicks[row->data(0, Qt::UserRole).toULongLong()].at);
}

} // namespace zorbel

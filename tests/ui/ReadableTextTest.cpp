// Guards the words the board and the notices show over their pictures: every one reads at 4.5:1
// contrast or more against what stands behind it, on the board in every scene and both forms, the
// see-through one included, and on every notice, the umpire's included.

#include "Contrast.h"
#include "MainWindowHarness.h"
#include "match/BoardLayout.h"
#include "save/PlayerName.h"
#include "ui/board/NoticeWindow.h"
#include "ui/widgets/ShownSize.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <cmath>

using namespace zorbel;

class ReadableTextTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theScoreboardReadsOverItsScene_data();
    void theScoreboardReadsOverItsScene();
    void aNoticeReadsOverItsPicture_data();
    void aNoticeReadsOverItsPicture();

private:
    std::unique_ptr<testing::MainWindowHarness> m_harness;
};

namespace {
using zorbel::testing::contrast;
using zorbel::testing::readable;

// The pixels of `window` a label's words cover, with the two pixels around each stroke the eye
// reads them against: the words drawn as the label draws them, in its font, box and alignment.
QList<QPoint> aroundWordsOf(const QLabel& label, const QWidget& window)
{
    QImage ink(label.size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    {
        QPainter painter(&ink);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
        painter.drawText(label.contentsRect(), flags, label.text());
    }
    constexpr int margin = 2;
    QList<QPoint> around;
    for (int y = -margin; y < ink.height() + margin; ++y) {
        for (int x = -margin; x < ink.width() + margin; ++x) {
            bool near = false;
            for (int dy = -margin; dy <= margin && !near; ++dy) {
                for (int dx = -margin; dx <= margin && !near; ++dx) {
                    const QPoint stroke(x + dx, y + dy);
                    near = ink.rect().contains(stroke) && qAlpha(ink.pixel(stroke)) > 96;
                }
            }
            const QPoint inWindow = label.mapTo(&window, QPoint(x, y));
            if (near && window.rect().contains(inWindow))
                around.append(inWindow);
        }
    }
    return around;
}

// Every label of `window` that shows words, hidden while `window` is drawn without them: the
// picture behind the words as the player sees it around them. Then each label's words are measured
// against that picture, pixel by pixel; each label's worst pixel under 4.5:1 is told.
void checkWordsOver(QWidget& window, const QList<QLabel*>& labels)
{
    QList<QLabel*> worded;
    for (QLabel* label : labels) {
        if (label->isVisible() && !label->text().isEmpty())
            worded.append(label);
    }
    for (QLabel* label : worded)
        label->hide();
    const QImage behind = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (QLabel* label : worded)
        label->show();
    QStringList unreadable;
    for (const QLabel* label : worded) {
        const QRgb colour = label->palette().color(QPalette::WindowText).rgb();
        const QList<QPoint> around = aroundWordsOf(*label, window);
        QVERIFY2(!around.isEmpty(), qPrintable(label->objectName()));
        QPoint worst = around.front();
        for (const QPoint& point : around) {
            if (contrast(colour, behind.pixel(point)) < contrast(colour, behind.pixel(worst)))
                worst = point;
        }
        const QRgb pixel = behind.pixel(worst);
        if (contrast(colour, pixel) < readable)
            unreadable.append(QString("%1 \"%2\" at (%3, %4) on #%5: %6:1")
                                  .arg(label->objectName(), label->text())
                                  .arg(worst.x())
                                  .arg(worst.y())
                                  .arg(pixel & 0xffffff, 6, 16, QChar('0'))
                                  .arg(contrast(colour, pixel), 0, 'f', 2));
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join("; ")));
}

QString longestName(char letter)
{
    return QString(static_cast<qsizetype>(longestPlayerName), QChar(letter));
}
} // namespace

void ReadableTextTest::init()
{
    m_harness = std::make_unique<testing::MainWindowHarness>();
}

void ReadableTextTest::cleanup()
{
    m_harness.reset();
}

void ReadableTextTest::theScoreboardReadsOverItsScene_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<bool>("solid");
    for (int scene = 0; scene < sceneCount; ++scene) {
        const QString name = scene == 0 ? QString("Default") : QString("Scene%1").arg(scene);
        QTest::newRow(qPrintable(name + ", solid")) << scene << true;
        QTest::newRow(qPrintable(name + ", transparent")) << scene << false;
    }
}

// The scene is applied as the player applies it, through the Image Settings window; the board then
// shows its widest words: the longest names, three-figure scores and Stats, two-figure seconds, and
// every quarter's row of the scoreboard, frozen where the quarter breaks leave them.
void ReadableTextTest::theScoreboardReadsOverItsScene()
{
    QFETCH(int, scene);
    QFETCH(bool, solid);
    MainWindow& window = m_harness->window;
    const QString entry = scene == 0 ? QString("mnuOptionsBackGroundDefault")
                                     : QString("mnuOptionsBackGroundScene%1").arg(scene);
    window.findChild<QAction*>(entry)->trigger();
    QWidget* settings = window.window(GameWindow::imageSettings);
    QVERIFY(settings);
    if (!solid)
        QTest::mouseClick(settings->findChild<QCheckBox*>("Check2"), Qt::LeftButton);
    QTest::mouseClick(settings->findChild<QPushButton*>("Command1"), Qt::LeftButton);

    // Through the match's own view, which widens a label to its words as the match does.
    QtMatchView& view = window.view();
    view.setText(Control::p1, longestName('W').toStdString());
    view.setText(Control::p2, longestName('M').toStdString());
    using enum Control;
    for (Control counter : { g1, b1, t1, g2, b2, t2, m1, bc1, fk1, statot1, m2, bc2, fk2, statot2 })
        view.setText(counter, "188");
    for (Control seconds : { w1, w2 })
        view.setText(seconds, "10");
    for (Control die : { die1, die2 })
        view.setText(die, "6");
    view.setText(min, "4");
    view.setText(sec2, "5");
    view.setText(sec1, "9");
    // The quarters' rows, from the first quarter's at the top to the last quarter's, where the
    // quarter breaks leave them.
    const Control frozenRows[3][6] = { { g1a, b1a, t1a, g2a, b2a, t2a },
        { g1b, b1b, t1b, g2b, b2b, t2b }, { g1c, b1c, t1c, g2c, b2c, t2c } };
    const Control liveRow[6] = { g1, b1, t1, g2, b2, t2 };
    const int rowTops[4] = { 630, 800, 960, 1130 };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 6; ++column) {
            const Control frozen = frozenRows[row][column];
            view.setText(frozen, "188");
            view.move(frozen, designOf(liveRow[column]).x, rowTops[row]);
            view.setVisible(frozen, true);
        }
    }
    for (Control live : liveRow)
        view.move(live, designOf(live).x, rowTops[3]);

    BoardWidget& board = window.board();
    QList<QLabel*> labels;
    for (int i = 0; i < controlCount; ++i) {
        // The turn arrow beside the ball is a pointer on the ground, not words on the scoreboard.
        if (static_cast<Control>(i) != arrow)
            labels.append(board.control(static_cast<Control>(i)));
    }
    checkWordsOver(board, labels);
}

void ReadableTextTest::aNoticeReadsOverItsPicture_data()
{
    QTest::addColumn<int>("notice");
    for (Notice notice : allNotices) {
        const std::string_view name = noticeName(notice);
        QTest::newRow(std::string(name).c_str()) << static_cast<int>(notice);
    }
}

// Each notice as the match shows it, with the longest names in it. The umpire notices show no
// words at all (Form3 has no label and Form4's stays empty); were any given, they would be measured
// here too.
void ReadableTextTest::aNoticeReadsOverItsPicture()
{
    QFETCH(int, notice);
    const auto shown = static_cast<Notice>(notice);
    QtMatchView& view = m_harness->window.view();
    view.setNoticeText(Notice::FormGoal, "Label1", longestName('W').toStdString());
    view.setNoticeText(Notice::FormEnd, "Label2", longestName('M').toStdString());
    view.showNotice(shown);
    auto* window = m_harness->window.findChild<NoticeWindow*>(
        QString::fromLatin1(noticeName(shown).data(), qsizetype(noticeName(shown).size())));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    checkWordsOver(*window, window->findChildren<QLabel*>());
}

QTEST_MAIN(ReadableTextTest)
#include "ReadableTextTest.moc"

// Guards where the replays window stands against the board: under it where the screen has room,
// else beside it, right then left; else the board moves as little as it must to make the room;
// and only where the screen holds the two nowhere side by side does the window cover the board.

#include "ui/windows/BesideTheBoard.h"

#include <QTest>

using namespace zorbel;

class BesideTheBoardTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowLeavesTheBoardInView_data();
    void theWindowLeavesTheBoardInView();
};

namespace {
constexpr int gap = 4;
// The board at Normal and at 2 x, and the replays window as a bar and with its list, at each.
constexpr QSize normalBoard(634, 478);
constexpr QSize doubleBoard(1268, 956);
constexpr QSize normalBar(370, 130);
constexpr QSize normalList(620, 350);
constexpr QSize doubleBar(480, 160);
constexpr QSize doubleList(1240, 660);

// The board as the desktop first shows it: in the middle of the screen.
QRect centred(QSize board, QRect room)
{
    QRect placed(QPoint(), board);
    placed.moveCenter(room.center());
    return placed;
}
} // namespace

void BesideTheBoardTest::theWindowLeavesTheBoardInView_data()
{
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QRect>("board");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("window");
    QTest::addColumn<QPoint>("boardAt");

    const QRect hd(0, 0, 1920, 1080);
    const QRect large(0, 0, 2560, 1600);
    const QRect small(0, 0, 1024, 768);
    const QRect atNormal = centred(normalBoard, hd); // (643, 301)
    QTest::newRow("the bar at Normal: under the board")
        << hd << atNormal << normalBar << QPoint(643, 779 + gap) << atNormal.topLeft();
    QTest::newRow("the list at Normal: too tall for under, so to the right")
        << hd << atNormal << normalList << QPoint(1277 + gap, 301) << atNormal.topLeft();
    QTest::newRow("the board at the right edge: to its left")
        << hd << QRect(QPoint(1286, 301), normalBoard) << normalList
        << QPoint(1286 - gap - 620, 301) << QPoint(1286, 301);
    QTest::newRow("a window wider than the board at the right edge: kept on the screen")
        << hd << QRect(QPoint(1286, 100), normalBoard) << QSize(700, 130)
        << QPoint(1920 - 700, 578 + gap) << QPoint(1286, 100);
    const QRect atDouble = centred(doubleBoard, large); // (646, 322)
    QTest::newRow("the bar at 2 x on a large screen: under the board")
        << large << atDouble << doubleBar << QPoint(646, 1278 + gap) << atDouble.topLeft();
    QTest::newRow("the list at 2 x on a large screen: the board moves left for room on its right")
        << large << atDouble << doubleList << QPoint(1268 + gap, 322) << QPoint(0, 322);
    const QRect doubleOnHd = centred(doubleBoard, hd); // (326, 62)
    QTest::newRow("the bar at 2 x on a tall screen: the board moves up for room under it")
        << QRect(0, 0, 1920, 1140) << QRect(QPoint(326, 92), doubleBoard) << doubleBar
        << QPoint(326, 956 + gap) << QPoint(326, 0);
    QTest::newRow("the bar at 2 x on full HD: no room under it even at the top, so beside it")
        << hd << doubleOnHd << doubleBar << QPoint(1268 + gap, 62) << QPoint(0, 62);
    const QRect normalOnSmall = centred(normalBoard, small); // (195, 145)
    QTest::newRow("the list at Normal on a small screen: nowhere beside, so at the screen's foot")
        << small << normalOnSmall << normalList << QPoint(195, 768 - 350) << QPoint(195, 145);
    QTest::newRow("the bar at Normal on a small screen: under the board where it stands")
        << small << normalOnSmall << normalBar << QPoint(195, 623 + gap) << QPoint(195, 145);
    QTest::newRow("the list at 2 x on full HD: nowhere beside, so at the screen's foot")
        << hd << doubleOnHd << doubleList << QPoint(326, 1080 - 660) << doubleOnHd.topLeft();
}

void BesideTheBoardTest::theWindowLeavesTheBoardInView()
{
    QFETCH(QRect, room);
    QFETCH(QRect, board);
    QFETCH(QSize, size);
    QFETCH(QPoint, window);
    QFETCH(QPoint, boardAt);
    const BesideTheBoard placed = placeBesideTheBoard(room, board, size, gap);
    QCOMPARE(placed.window, window);
    QCOMPARE(placed.board, boardAt);
    const QRect windowThere(placed.window, size);
    QVERIFY(room.contains(windowThere));
    QVERIFY(room.contains(QRect(placed.board, board.size())));
    if (placed.window != QPoint(board.left(), room.height() - size.height()))
        QVERIFY(!windowThere.intersects(QRect(placed.board, board.size())));
}

QTEST_MAIN(BesideTheBoardTest)
#include "BesideTheBoardTest.moc"

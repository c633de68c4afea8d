// Guards Options > Screen's sizes on the real main window, on a virtual screen of 2560 x 1600 (and
// again with the desktop's scale factor at 2): the sizes offered are those whose window fits the
// screen; the size chosen is shown at once, ticked and kept in Save/Game/ScreenSize; a damaged or
// unreadable file means Normal and is left until the player chooses; at a larger size every place
// in twips scales, so a click lands on the control drawn there and the ball stands on its square;
// and a picture shown on more pixels is the one drawn at twice the size, not the designed one
// stretched.

#include "ui/main/ScreenSizes.h"
#include "FakeAudioChannel.h"
#include "SaveFiles.h"
#include "core/DateSource.h"
#include "core/ScriptedRandom.h"
#include "core/SeededRandom.h"
#include "core/TemporaryFolder.h"
#include "core/VirtualScheduler.h"
#include "match/BoardLayout.h"
#include "ui/board/KickPathOverlay.h"
#include "ui/board/NoticeWindow.h"
#include "ui/board/PossessionFrame.h"
#include "ui/main/MainWindow.h"
#include "ui/platform/ResourceFiles.h"
#include "ui/widgets/ShownPicture.h"
#include "ui/widgets/ShownSize.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <fstream>

using namespace zorbel;

namespace {

// The game started on a program folder, as the program starts it: shown, and active.
struct Started {
    explicit Started(const std::filesystem::path& programFolder)
        : window(scheduler, random, audio, programFolder, date)
    {
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the main window did not become active");
    }
    VirtualScheduler scheduler;
    SeededRandom fallback { 5, SeededRandom::Reseeding::Never };
    ScriptedRandom random { fallback };
    testing::FakeAudioChannel audio;
    FixedDate date { "13/12/2026" };
    MainWindow window;
};

std::filesystem::path sizeFile(const std::filesystem::path& programFolder)
{
    return programFolder / "Save" / "Game" / "ScreenSize";
}

void put(const std::filesystem::path& programFolder, const std::string& bytes)
{
    std::filesystem::create_directories(sizeFile(programFolder).parent_path());
    std::ofstream(sizeFile(programFolder), std::ios::binary) << bytes;
}

QByteArray kept(const std::filesystem::path& programFolder)
{
    return QByteArray::fromStdString(readWholeFile(sizeFile(programFolder)).value_or("<missing>"));
}

QAction* entry(MainWindow& window, int size)
{
    return window.findChild<QAction*>(QString("mnuOptionsScreenSize%1").arg(size));
}

QList<int> offered(MainWindow& window)
{
    emit window.findChild<QMenu*>("mnuOptionsScreen")->aboutToShow();
    QList<int> sizes;
    for (const int size : screenSizes) {
        if (entry(window, size)->isVisible())
            sizes.push_back(size);
    }
    return sizes;
}

QList<int> ticked(MainWindow& window)
{
    QList<int> sizes;
    for (const int size : screenSizes) {
        if (entry(window, size)->isChecked())
            sizes.push_back(size);
    }
    return sizes;
}

// A place or box in twips as the pixels it takes at a size.
QRect at(int size, int x, int y, int width, int height)
{
    return { screenPixels(x, size), screenPixels(y, size), screenPixels(width, size),
        screenPixels(height, size) };
}

QSize boardAt(int size)
{
    return at(size, 0, 0, BoardWidget::twipsSize().width(), BoardWidget::twipsSize().height())
        .size();
}

int menuHeight(MainWindow& window)
{
    return window.menuBar()->sizeHint().height();
}

// The pixels alone, whatever screen they were meant for.
QImage imageOf(const QPixmap& pixmap)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace

class ScreenSizesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theSizesThatFitARoom_data();
    void theSizesThatFitARoom();
    void aSizeTooLargeGivesWayToTheLargestThatFits();
    void theMenuOffersTheSizesThatFitTheScreen();
    void aChosenSizeIsShownAtOnceTickedAndKept();
    void aDamagedOrUnreadableFileIsNormalUntilTheChoice_data();
    void aDamagedOrUnreadableFileIsNormalUntilTheChoice();
    void aKeptSizeTooLargeForThisScreenIsNotForgotten();
    void atTwiceTheSizeAClickReachesTheControlDrawnThere();
    void atEverySizeTheBallStandsOnItsSquare();
    void windowsOverTheBoardTakeTheSize();
    void aPictureOnTwiceThePixelsIsTheFormDrawnAtTwiceTheSize();
    void theBoardsPicturesHaveTheScreensPixels();
    void onAScreenOfMorePixelsThePicturesAreTakenAgain();
    void theGamesPointersKeepTheDesktopsSize();

private:
    std::unique_ptr<TemporaryFolder> m_folder;
};

void ScreenSizesTest::init()
{
    m_folder = std::make_unique<TemporaryFolder>("zorbel-sizes");
}

void ScreenSizesTest::cleanup()
{
    m_folder.reset();
}

void ScreenSizesTest::theSizesThatFitARoom_data()
{
    QTest::addColumn<QSize>("room");
    QTest::addColumn<int>("menu");
    QTest::addColumn<QList<int>>("sizes");
    // The board is 634 x 439 at Normal, 951 x 659 at 1.5 x, 1268 x 878 at 2 x, 1585 x 1098 at
    // 2.5 x, 1902 x 1317 at 3 x, 2219 x 1537 at 3.5 x and 2536 x 1756 at 4 x; the menu bar keeps
    // the desktop's size.
    QTest::newRow("smaller than Normal: Normal all the same")
        << QSize(320, 240) << 20 << QList<int> { 100 };
    QTest::newRow("800 x 600") << QSize(800, 600) << 20 << QList<int> { 100 };
    QTest::newRow("1920 x 1080 less a panel")
        << QSize(1920, 1050) << 20 << QList<int> { 100, 150, 200 };
    QTest::newRow("2 x just fits") << QSize(1268, 898) << 20 << QList<int> { 100, 150, 200 };
    QTest::newRow("one pixel too short for 2 x")
        << QSize(1920, 897) << 20 << QList<int> { 100, 150 };
    QTest::newRow("one pixel too narrow for 2 x")
        << QSize(1267, 1200) << 20 << QList<int> { 100, 150 };
    QTest::newRow("a taller menu bar takes its room")
        << QSize(1920, 898) << 21 << QList<int> { 100, 150 };
    QTest::newRow("2560 x 1440 less a panel")
        << QSize(2560, 1400) << 20 << QList<int> { 100, 150, 200, 250, 300 };
    QTest::newRow("4K less a panel")
        << QSize(3840, 2100) << 20 << QList<int> { 100, 150, 200, 250, 300, 350, 400 };
    // A 4K screen at the desktop's scale factor of 2 has the room of a 1920 x 1080 one.
    QTest::newRow("4K at a scale factor of 2")
        << QSize(1920, 1050) << 20 << QList<int> { 100, 150, 200 };
}

void ScreenSizesTest::theSizesThatFitARoom()
{
    QFETCH(QSize, room);
    QFETCH(int, menu);
    QFETCH(QList<int>, sizes);
    const std::vector<int> fitting = fittingSizes(room, BoardWidget::twipsSize(), menu);
    QCOMPARE(QList<int>(fitting.begin(), fitting.end()), sizes);
}

void ScreenSizesTest::aSizeTooLargeGivesWayToTheLargestThatFits()
{
    const QSize board = BoardWidget::twipsSize();
    QCOMPARE(sizeToShow(400, QSize(1920, 1050), board, 20), 200);
    QCOMPARE(sizeToShow(150, QSize(1920, 1050), board, 20), 150);
    QCOMPARE(sizeToShow(300, QSize(800, 600), board, 20), 100);
    QCOMPARE(sizeToShow(100, QSize(3840, 2100), board, 20), 100);
}

// Each size offered fits the screen when chosen; each one hidden would not.
void ScreenSizesTest::theMenuOffersTheSizesThatFitTheScreen()
{
    Started game(m_folder->path());
    const QSize room = game.window.screen()->availableGeometry().size();
    const QList<int> sizes = offered(game.window);
    QCOMPARE(sizes.front(), 100);
    QVERIFY(sizes.size() > 1);
    for (const int size : screenSizes) {
        const bool shown = sizes.contains(size);
        if (!shown) {
            const QSize window = boardAt(size) + QSize(0, menuHeight(game.window));
            QVERIFY2(window.width() > room.width() || window.height() > room.height(),
                qPrintable(QString("%1 would fit").arg(size)));
            QVERIFY(!entry(game.window, size)->isEnabled());
            continue;
        }
        entry(game.window, size)->trigger();
        QCOMPARE(game.window.shownSize().percent(), size);
        QCOMPARE(ticked(game.window), QList<int> { size });
        QVERIFY2(game.window.width() <= room.width() && game.window.height() <= room.height(),
            qPrintable(QString("%1 does not fit").arg(size)));
        QVERIFY(game.window.screen()->availableGeometry().contains(game.window.geometry()));
    }
}

void ScreenSizesTest::aChosenSizeIsShownAtOnceTickedAndKept()
{
    auto game = std::make_unique<Started>(m_folder->path());
    MainWindow& window = game->window;
    BoardWidget& board = window.board();
    QCOMPARE(window.shownSize().percent(), 100);
    QCOMPARE(ticked(window), QList<int> { 100 });
    QCOMPARE(board.size(), QSize(634, 439));
    const int normalDigits = board.control(Control::min)->font().pixelSize();
    QCOMPARE(kept(m_folder->path()), QByteArray("<missing>")); // nothing is written unasked

    entry(window, 150)->trigger();
    QCOMPARE(board.size(), QSize(951, 659));
    QCOMPARE(ticked(window), QList<int> { 150 });
    QCOMPARE(kept(m_folder->path()), QByteArray("150\r\n"));

    entry(window, 200)->trigger();
    QCOMPARE(board.size(), QSize(1268, 878));
    QCOMPARE(window.size(), QSize(1268, 878 + window.menuBar()->height()));
    QCOMPARE(window.kickPath().geometry(), board.rect());
    QCOMPARE(window.possession().geometry(), board.rect());
    const ControlDesign& roll = designOf(Control::roll);
    QCOMPARE(
        board.control(Control::roll)->geometry(), at(200, roll.x, roll.y, roll.width, roll.height));
    QCOMPARE(board.control(Control::min)->font().pixelSize(), 2 * normalDigits);
    QCOMPARE(ticked(window), QList<int> { 200 });
    QCOMPARE(kept(m_folder->path()), QByteArray("200\r\n"));

    // The next start comes at the size kept.
    game.reset();
    Started again(m_folder->path());
    QCOMPARE(again.window.shownSize().percent(), 200);
    QCOMPARE(again.window.board().size(), QSize(1268, 878));
    QCOMPARE(ticked(again.window), QList<int> { 200 });

    entry(again.window, 100)->trigger();
    QCOMPARE(again.window.board().size(), QSize(634, 439));
    QCOMPARE(again.window.size(), QSize(634, 439 + again.window.menuBar()->height()));
    QCOMPARE(kept(m_folder->path()), QByteArray("100\r\n"));
}

void ScreenSizesTest::aDamagedOrUnreadableFileIsNormalUntilTheChoice_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: a folder stands under the file's name
    QTest::newRow("a word") << QByteArray("double\r\n");
    QTest::newRow("not one of the sizes") << QByteArray("175\r\n");
    QTest::newRow("two lines") << QByteArray("200\r\n300\r\n");
    QTest::newRow("binary bytes") << QByteArray("\x01\xff\x00\x7f", 4);
    QTest::newRow("a folder, which cannot be read or replaced") << QByteArray();
}

void ScreenSizesTest::aDamagedOrUnreadableFileIsNormalUntilTheChoice()
{
    QFETCH(QByteArray, bytes);
    const bool folder = bytes.isEmpty();
    if (folder)
        std::filesystem::create_directories(sizeFile(m_folder->path()) / "inside");
    else
        put(m_folder->path(), bytes.toStdString());
    Started game(m_folder->path());
    QCOMPARE(game.window.shownSize().percent(), 100);
    QCOMPARE(game.window.board().size(), QSize(634, 439));
    QCOMPARE(ticked(game.window), QList<int> { 100 });
    if (folder)
        QVERIFY(std::filesystem::is_directory(sizeFile(m_folder->path()) / "inside"));
    else
        QCOMPARE(kept(m_folder->path()), bytes);

    entry(game.window, 150)->trigger();
    QCOMPARE(game.window.board().size(), QSize(951, 659));
    QCOMPARE(ticked(game.window), QList<int> { 150 });
    if (!folder) {
        QCOMPARE(kept(m_folder->path()), QByteArray("150\r\n"));
        return;
    }
    // The size holds for this game; the player is told it could not be kept.
    auto* box = game.window.findChild<QMessageBox*>("NotSaved");
    QVERIFY(box);
    QCOMPARE(
        box->text(), QString("Save/Game/ScreenSize could not be saved, so it was left as it was."));
    QVERIFY(std::filesystem::is_directory(sizeFile(m_folder->path()) / "inside"));
}

void ScreenSizesTest::aKeptSizeTooLargeForThisScreenIsNotForgotten()
{
    put(m_folder->path(), "400\r\n");
    Started game(m_folder->path());
    const QList<int> sizes = offered(game.window);
    QVERIFY(!sizes.contains(400)); // 2536 x 1756 is more than the screen
    QCOMPARE(game.window.shownSize().percent(), sizes.back());
    QCOMPARE(ticked(game.window), QList<int> { sizes.back() });
    QCOMPARE(kept(m_folder->path()), QByteArray("400\r\n"));
}

// Clicks come through the window as the desktop delivers them, at the pixels where the controls'
// twips fall at twice the size: the match is played as at Normal.
void ScreenSizesTest::atTwiceTheSizeAClickReachesTheControlDrawnThere()
{
    Started game(m_folder->path());
    MainWindow& window = game.window;
    BoardWidget& board = window.board();
    if (!entry(window, 200)->isVisible())
        QSKIP("2 x does not fit this screen");
    entry(window, 200)->trigger();
    QVERIFY(
        window.game().start({ false, true, "Ann", "Bob", "1 minute", false, true }, 10).started());
    const auto click = [&](Control control) {
        const ControlDesign& design = designOf(control);
        const QPoint centre = at(200, design.x, design.y, design.width, design.height).center();
        QCOMPARE(board.childAt(centre), board.control(control));
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, board.mapTo(&window, centre));
    };
    MatchContext& match = window.game().match().context();
    game.random.queue(8);
    game.random.queue(2);
    click(Control::bounce);
    QCOMPARE(match.state.player, 1);
    game.random.queue(2);
    game.random.queue(1);
    click(Control::roll);
    QCOMPARE(board.control(Control::die1)->text(), QString("2"));
    click(Control::lefty1);
    QVERIFY(!board.control(Control::lefty1)->isVisible());
    click(Control::up2);
    QVERIFY(!board.control(Control::up2)->isVisible());
    click(Control::kick);
    game.scheduler.advance(1);
    game.scheduler.advance(500);
    QCOMPARE(match.state.ball, (Square { 3800, 3445 }));
    QCOMPARE(match.state.player, 2);
    QCOMPARE(board.control(Control::ball1)->pos(), QPoint(507, 459));
}

// The ball's picture covers the square the rules put it on, and the pixel at the square's centre
// maps back into that square's twips.
void ScreenSizesTest::atEverySizeTheBallStandsOnItsSquare()
{
    Started game(m_folder->path());
    MainWindow& window = game.window;
    BoardWidget& board = window.board();
    const Square squares[] = { board::centre, { 965, 3850 }, { 3800, 3445 }, { 8240, 2635 } };
    const ControlDesign& ball = designOf(Control::ball1);
    window.view().setVisible(Control::ball1, true);
    for (const int size : offered(window)) {
        entry(window, size)->trigger();
        for (const Square& square : squares) {
            window.game().match().context().placeBall(square);
            const QRect box = at(size, square.x, square.y, ball.width, ball.height);
            QCOMPARE(board.control(Control::ball1)->geometry(), box);
            QCOMPARE(board.childAt(box.center()), board.control(Control::ball1));
            const double twipsX = box.center().x() * twipsPerPixel * 100.0 / size;
            const double twipsY = box.center().y() * twipsPerPixel * 100.0 / size;
            QVERIFY(twipsX >= square.x && twipsX < square.x + ball.width);
            QVERIFY(twipsY >= square.y && twipsY < square.y + ball.height);
        }
    }
}

void ScreenSizesTest::windowsOverTheBoardTakeTheSize()
{
    Started game(m_folder->path());
    MainWindow& window = game.window;
    if (!entry(window, 200)->isVisible())
        QSKIP("2 x does not fit this screen");
    entry(window, 200)->trigger();
    window.findChild<QAction*>("mnuHelpAbout")->trigger();
    QWidget* about = window.window(GameWindow::about);
    QVERIFY(about);
    QCOMPARE(about->size(), at(200, 0, 0, 5730, 3360).size());
    QCOMPARE(about->pos(), window.pos() + at(200, 1890, 2380, 0, 0).topLeft());
    window.activated();

    window.view().showNotice(Notice::FormGoal);
    NoticeWindow* goal = window.view().openNotice(Notice::FormGoal);
    QVERIFY(goal);
    QCOMPARE(goal->size(), at(200, 0, 0, 2820, 2010).size());
    QCOMPARE(goal->pos(), window.pos() + at(200, 3395, 3725, 0, 0).topLeft());
    QCOMPARE(goal->label("Label2")->pos(), at(200, 1050, 1680, 0, 0).topLeft());
}

void ScreenSizesTest::aPictureOnTwiceThePixelsIsTheFormDrawnAtTwiceTheSize()
{
    const QString ball = resourceFile(Picture::ball1);
    const QImage designed(ball);
    const QImage doubled(doubleSizeFile(ball));
    QCOMPARE(designed.size(), QSize(19, 18));
    QCOMPARE(doubled.size(), QSize(38, 36));
    const QImage stretched = designed.scaled(38, 36);
    QVERIFY(imageOf(QPixmap::fromImage(doubled)) != imageOf(QPixmap::fromImage(stretched)));

    const QPixmap normal = shownPicture(ball, ShownSize::normal(), 1.0);
    QCOMPARE(normal.devicePixelRatio(), 1.0);
    QCOMPARE(imageOf(normal), imageOf(QPixmap::fromImage(designed)));

    // A screen of twice the pixels: the double-size form, laid out at the designed size.
    const QPixmap sharp = shownPicture(ball, ShownSize::normal(), 2.0);
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(19, 18));
    QCOMPARE(imageOf(sharp), imageOf(QPixmap::fromImage(doubled)));
    QLabel label;
    label.setPixmap(sharp);
    QCOMPARE(label.sizeHint(), QSize(19, 18));

    // Twice the size on an ordinary screen: the same pixels, laid out at twice the size.
    const QPixmap large = shownPicture(ball, ShownSize(200), 1.0);
    QCOMPARE(large.devicePixelRatio(), 1.0);
    QCOMPARE(imageOf(large), imageOf(QPixmap::fromImage(doubled)));

    // One and a half times: the double-size form made smaller, never the designed one enlarged.
    const QPixmap between = shownPicture(ball, ShownSize(150), 1.0);
    QCOMPARE(between.size(), QSize(29, 27));
    QCOMPARE(imageOf(between),
        imageOf(QPixmap::fromImage(
            doubled.scaled(29, 27, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))));
}

// Whatever the desktop's scale factor, the board's pictures carry as many pixels as the screen
// shows them on, taken from the double-size form wherever it has more pixels to give.
void ScreenSizesTest::theBoardsPicturesHaveTheScreensPixels()
{
    Started game(m_folder->path());
    MainWindow& window = game.window;
    BoardWidget& board = window.board();
    const qreal ratio = window.devicePixelRatioF();
    for (const int size : offered(window)) {
        entry(window, size)->trigger();
        const qreal wanted = ratio * size / 100.0;
        for (const Control control : { Control::roll, Control::ball1, Control::up1 }) {
            const QPixmap picture = board.control(control)->pixmap();
            const PictureResource& resource = resourceOf(control == Control::roll
                    ? Picture::roll
                    : (control == Control::ball1 ? Picture::ball1 : Picture::arrowUp));
            QCOMPARE(picture.devicePixelRatio(), ratio);
            QCOMPARE(picture.size(),
                QSize(qRound(resource.width * wanted), qRound(resource.height * wanted)));
            if (wanted == 2.0) {
                QCOMPARE(imageOf(picture),
                    imageOf(QPixmap(doubleSizeFile(resourceFile(resource.picture)))));
            }
        }
        QCOMPARE(board.background().devicePixelRatio(), ratio);
        QCOMPARE(board.background().size(), QSize(qRound(640 * wanted), qRound(480 * wanted)));
    }
}

// The window moved to a screen of twice the pixels: its board's pictures are the double-size forms.
void ScreenSizesTest::onAScreenOfMorePixelsThePicturesAreTakenAgain()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2 || screens[1]->devicePixelRatio() == screens[0]->devicePixelRatio())
        QSKIP("no second screen of another scale factor");
    Started game(m_folder->path());
    BoardWidget& board = game.window.board();
    QCOMPARE(board.control(Control::roll)->pixmap().devicePixelRatio(), 1.0);
    game.window.windowHandle()->setScreen(screens[1]);
    QCOMPARE(board.control(Control::roll)->pixmap().devicePixelRatio(), 2.0);
    QCOMPARE(imageOf(board.control(Control::roll)->pixmap()),
        imageOf(QPixmap(doubleSizeFile(resourceFile(Picture::roll)))));
    QCOMPARE(board.background().devicePixelRatio(), 2.0);
    QCOMPARE(board.background().size(), QSize(1280, 960));
    QCOMPARE(board.control(Control::roll)->size(), QSize(31, 14));
}

// A pointer is the desktop's size at every size of the game, with the screen's pixels.
void ScreenSizesTest::theGamesPointersKeepTheDesktopsSize()
{
    Started game(m_folder->path());
    MainWindow& window = game.window;
    const qreal ratio = window.devicePixelRatioF();
    for (const int size : offered(window)) {
        entry(window, size)->trigger();
        window.findChild<QAction*>("mnuOptionsCursorsArrowBlack")->trigger();
        const QPixmap pointer = window.cursor().pixmap();
        QCOMPARE(pointer.deviceIndependentSize(), QSizeF(32, 32));
        QCOMPARE(pointer.devicePixelRatio(), ratio > 1 ? 2.0 : 1.0);
        QCOMPARE(window.cursor().hotSpot(), QPoint(0, 0));
    }
}

QTEST_MAIN(ScreenSizesTest)
#include "ScreenSizesTest.moc"

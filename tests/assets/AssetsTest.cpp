// Guards the embedded resources: every picture, pointer and sound the game names is in the program
// under its exact name, at its size (and drawn at twice it) or in its sound format; and the board
// picture puts each kind of square exactly where the rules put it; and every text drawn on a
// picture, or standing over one, reads at 4.5:1 contrast or more against what is behind it.

#include "Contrast.h"
#include "core/Twips.h"
#include "match/Board.h"
#include "match/BoardLayout.h"
#include "ui/platform/ResourceFiles.h"
#include "ui/platform/WavImage.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTest>
#include <cmath>

using namespace zorbel;

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void picturesHaveTheirSizes_data();
    void picturesHaveTheirSizes();
    void soundsHaveTheirFormats_data();
    void soundsHaveTheirFormats();
    void boardPicturesPutEverySquareOfItsKind_data();
    void boardPicturesPutEverySquareOfItsKind();
    void bothWallsShowWholeOnTheBoard_data();
    void bothWallsShowWholeOnTheBoard();
    void buttonWordsKeepClearOfTheEdges_data();
    void buttonWordsKeepClearOfTheEdges();
    void paintedCaptionsReadWell_data();
    void paintedCaptionsReadWell();
    void textStandsOnPlainEnoughGround_data();
    void textStandsOnPlainEnoughGround();
    void panelHeadingsReadInBothForms_data();
    void panelHeadingsReadInBothForms();
};

using zorbel::testing::contrast;
using zorbel::testing::readable;

void AssetsTest::picturesHaveTheirSizes_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    for (int scene = 0; scene < sceneCount; ++scene) {
        for (const SceneForm form : sceneForms) {
            const PictureSize size = sizeOf(form);
            const QString file = sceneFile(scene, form);
            QTest::newRow(qPrintable(file)) << file << QSize(size.width, size.height);
        }
    }
    for (const PictureResource& picture : pictureResources) {
        const QString file = resourceFile(picture.picture);
        QTest::newRow(qPrintable(file)) << file << QSize(picture.width, picture.height);
    }
}

void AssetsTest::picturesHaveTheirSizes()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    const QImage image(resource);
    QVERIFY2(!image.isNull(), qPrintable(resource));
    QCOMPARE(image.size(), size);
    // Drawn again at twice the size beside it, under the name Qt gives a form for screens of
    // twice the pixels.
    const QImage doubled(doubleSizeFile(resource));
    QVERIFY2(!doubled.isNull(), qPrintable(doubleSizeFile(resource)));
    QCOMPARE(doubled.size(), size * 2);
    QCOMPARE(doubled.devicePixelRatio(), 2.0);
}

void AssetsTest::soundsHaveTheirFormats_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<double>("seconds");
    for (const SoundResource& sound : soundResources)
        QTest::newRow(qPrintable(soundName(sound.sound)))
            << soundFile(sound.sound) << sound.sampleRate << sound.centiseconds / 100.0;
}

void AssetsTest::soundsHaveTheirFormats()
{
    QFETCH(QString, resource);
    QFETCH(int, sampleRate);
    QFETCH(double, seconds);
    QFile file(resource);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto image = parseWavImage(file.readAll());
    QVERIFY(image.has_value());
    QCOMPARE(image->sampleRate, sampleRate);
    QCOMPARE(image->channels, 1);
    QCOMPARE(image->bitsPerSample, 8);
    QVERIFY2(std::abs(image->seconds() - seconds) <= 0.01,
        qPrintable(QString::number(image->seconds())));
    QVERIFY(image->samples.count(char(128)) < image->samples.size()); // not silence
}

void AssetsTest::boardPicturesPutEverySquareOfItsKind_data()
{
    QTest::addColumn<QString>("resource");
    for (int scene = 0; scene < sceneCount; ++scene) {
        for (const SceneForm form : { SceneForm::solid, SceneForm::transparent }) {
            const QString file = sceneFile(scene, form);
            QTest::newRow(qPrintable(file)) << file;
        }
    }
}

// Each ball picture carries the colour of the ground it stands on, so the squares under the ball
// must show exactly that colour, and the three kinds must be told apart at a glance.
void AssetsTest::boardPicturesPutEverySquareOfItsKind()
{
    QFETCH(QString, resource);
    const QImage board = QImage(resource).convertToFormat(QImage::Format_RGB32);
    const QRgb plain = QImage(resourceFile(Picture::ball1)).pixel(0, 0);
    const QRgb light = QImage(resourceFile(Picture::ball2)).pixel(0, 0);
    const QRgb dark = QImage(resourceFile(Picture::ball3)).pixel(0, 0);
    auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
            + std::abs(qBlue(a) - qBlue(b));
    };
    QVERIFY(
        distance(plain, light) > 150 && distance(plain, dark) > 150 && distance(light, dark) > 150);

    int squares = 0;
    for (int y = 1825; y <= 5875; y += 405) {
        for (int x = 965; x <= 8255; x += 405) {
            const Square square { x, y };
            if (!isPlayingSquare(square))
                continue;
            ++squares;
            const SquareKind kind = squareKind(square);
            const QRgb expected = kind == SquareKind::light ? light
                : kind == SquareKind::plain                 ? plain
                                                            : dark;
            const QRgb centre = board.pixel(x / 15 + 9, y / 15 + 9);
            QVERIFY2(distance(centre, expected) <= 6,
                qPrintable(QString("square (%1, %2) shows #%3").arg(x).arg(y).arg(centre, 6, 16)));
        }
    }
    QCOMPARE(squares, 169);
}

void AssetsTest::bothWallsShowWholeOnTheBoard_data()
{
    boardPicturesPutEverySquareOfItsKind_data();
}

// The board is 6585 twips high, less than its picture: each cell of the top and bottom walls ends,
// above and below the ball's place, in ground that the window still shows.
void AssetsTest::bothWallsShowWholeOnTheBoard()
{
    QFETCH(QString, resource);
    const QImage board = QImage(resource).convertToFormat(QImage::Format_RGB32);
    const QRgb wall = QImage(resourceFile(Picture::ballt)).pixel(0, 0);
    const int shownHeight = pixels(6585);
    for (int x = 2585; x <= 6635; x += 405) {
        for (int y : { 1420, 6280 }) {
            const int column = pixels(x) + 9;
            int top = pixels(y) + 9;
            while (top > 0 && board.pixel(column, top - 1) == wall)
                --top;
            int bottom = pixels(y) + 9;
            while (bottom + 1 < board.height() && board.pixel(column, bottom + 1) == wall)
                ++bottom;
            QVERIFY2(top > 0 && bottom + 1 < shownHeight,
                qPrintable(QString("wall cell at (%1, %2) runs from %3 to %4")
                               .arg(x)
                               .arg(y)
                               .arg(top)
                               .arg(bottom)));
        }
    }
}

void AssetsTest::buttonWordsKeepClearOfTheEdges_data()
{
    QTest::addColumn<QString>("resource");
    for (Picture button : { Picture::roll, Picture::swap, Picture::kick, Picture::bounce })
        QTest::newRow(qPrintable(resourceFile(button))) << resourceFile(button);
}

// The grey face is plain grey; the words are dark or coloured. The ring two pixels inside the
// bevel holds nothing but the face, so the words keep a margin, and the words are there.
void AssetsTest::buttonWordsKeepClearOfTheEdges()
{
    QFETCH(QString, resource);
    const QImage button = QImage(resource).convertToFormat(QImage::Format_RGB32);
    auto face
        = [](QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) >= 160; };
    const QRect inside = button.rect().adjusted(3, 3, -3, -3);
    int words = 0;
    for (int y = 2; y < button.height() - 2; ++y) {
        for (int x = 2; x < button.width() - 2; ++x) {
            if (!inside.contains(x, y))
                QVERIFY2(face(button.pixel(x, y)), qPrintable(QString("(%1, %2)").arg(x).arg(y)));
            else if (!face(button.pixel(x, y)))
                ++words;
        }
    }
    QVERIFY(words > 20);
}

void AssetsTest::paintedCaptionsReadWell_data()
{
    QTest::addColumn<QString>("resource");
    for (int scene = 0; scene < sceneCount; ++scene) {
        const QString file = sceneFile(scene, SceneForm::newGameBackdrop);
        QTest::newRow(qPrintable(file)) << file;
    }
}

// The New Game captions are painted in red on the scene: around every pixel of a letter, whatever
// is not red itself (the letter's own soft edge) must stand apart from the letter by 4.5:1.
void AssetsTest::paintedCaptionsReadWell()
{
    QFETCH(QString, resource);
    const QImage image = QImage(resource).convertToFormat(QImage::Format_RGB32);
    // The letters' fully inked pixels, in the captions' own red.
    auto letter = [](QRgb c) { return qRed(c) >= 250 && qGreen(c) <= 60 && qBlue(c) <= 60; };
    auto reddish = [](QRgb c) { return qRed(c) > qGreen(c) + 40 && qRed(c) > qBlue(c) + 40; };
    int letterPixels = 0;
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            const QRgb text = image.pixel(x, y);
            if (!letter(text))
                continue;
            ++letterPixels;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const QRgb behind = image.pixel(x + dx, y + dy);
                    if (reddish(behind))
                        continue;
                    QVERIFY2(contrast(text, behind) >= readable,
                        qPrintable(
                            QString("(%1, %2) on #%3").arg(x + dx).arg(y + dy).arg(behind, 6, 16)));
                }
            }
        }
    }
    QVERIFY(letterPixels > 100); // the captions are there to be read
}

void AssetsTest::textStandsOnPlainEnoughGround_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QRect>("text"); // pixels of the picture where the words stand
    QTest::addColumn<QColor>("colour");
    const QColor dialogRed(255, 0, 0);
    const QColor noticeRed(192, 0, 0);
    for (int scene = 0; scene < sceneCount; ++scene) {
        QTest::newRow(
            qPrintable("time per turn on " + sceneFile(scene, SceneForm::newGameBackdrop)))
            << sceneFile(scene, SceneForm::newGameBackdrop) << QRect(169, 266, 93, 15) << dialogRed;
    }
    const QString crowd = resourceFile(Picture::crowd);
    QTest::newRow("scorer's name on the goal and end notices")
        << crowd << QRect(28, 96, 129, 21) << noticeRed;
    QTest::newRow("winner on the end notice") << crowd << QRect(30, 112, 130, 22) << noticeRed;
    QTest::newRow("quarter break") << crowd << QRect(46, 100, 97, 29) << noticeRed;
    QTest::newRow("Yippee!") << resourceFile(Picture::fanWaving) << QRect(67, 77, 55, 20)
                             << noticeRed;
    QTest::newRow("Beauty!") << resourceFile(Picture::fanGrinning) << QRect(67, 77, 55, 20)
                             << noticeRed;
}

// Words a window lays over a picture: everything under them must stand apart from their colour.
void AssetsTest::textStandsOnPlainEnoughGround()
{
    QFETCH(QString, resource);
    QFETCH(QRect, text);
    QFETCH(QColor, colour);
    const QImage image = QImage(resource).convertToFormat(QImage::Format_RGB32);
    QVERIFY(image.rect().contains(text));
    for (int y = text.top(); y <= text.bottom(); ++y) {
        for (int x = text.left(); x <= text.right(); ++x) {
            QVERIFY2(contrast(colour.rgb(), image.pixel(x, y)) >= readable,
                qPrintable(QString("(%1, %2) is #%3").arg(x).arg(y).arg(image.pixel(x, y), 6, 16)));
        }
    }
}

void AssetsTest::panelHeadingsReadInBothForms_data()
{
    QTest::addColumn<int>("scene");
    for (int scene = 0; scene < sceneCount; ++scene)
        QTest::newRow(qPrintable(sceneFile(scene, SceneForm::solid))) << scene;
}

// The headings painted on the score panels ("G B T", the quarters, the Stats names) read at 4.5:1
// on both forms of a scene: on the solid form's black, and in the transparent form on the dimmed
// scenery showing through. Both forms paint the same words in the same places, so the solid form
// tells where the strokes are (whatever is not black inside the panel); where a stroke covers a
// whole pixel each form shows its words' colour, and around each stroke the two pixels that no
// stroke touches are what the words are read against.
void AssetsTest::panelHeadingsReadInBothForms()
{
    QFETCH(int, scene);
    const QImage solid
        = QImage(sceneFile(scene, SceneForm::solid)).convertToFormat(QImage::Format_RGB32);
    const QImage transparent
        = QImage(sceneFile(scene, SceneForm::transparent)).convertToFormat(QImage::Format_RGB32);
    for (int player : { 1, 2 }) {
        const PanelBox box = scorePanel(player);
        // Inside the panel's rounded outline.
        const QRect inside
            = QRect(pixels(box.x), pixels(box.y), pixels(box.width), pixels(box.height))
                  .adjusted(4, 4, -4, -4);
        QList<QPoint> strokes;
        QRgb solidInk = qRgb(0, 0, 0);
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QRgb pixel = solid.pixel(x, y);
                if (pixel == qRgb(0, 0, 0))
                    continue;
                strokes.append(QPoint(x, y));
                if (contrast(pixel, qRgb(0, 0, 0)) > contrast(solidInk, qRgb(0, 0, 0)))
                    solidInk = pixel;
            }
        }
        QVERIFY(strokes.size() > 200); // the headings are there to be read
        for (const QImage* form : { &solid, &transparent }) {
            // The words' colour: what the form shows most often where a stroke covers a pixel.
            QHash<QRgb, int> covered;
            for (const QPoint& stroke : strokes) {
                if (solid.pixel(stroke) == solidInk)
                    ++covered[form->pixel(stroke)];
            }
            QRgb ink = solidInk;
            for (auto it = covered.cbegin(); it != covered.cend(); ++it) {
                if (it.value() > covered.value(ink))
                    ink = it.key();
            }
            for (const QPoint& stroke : strokes) {
                for (int dy = -2; dy <= 2; ++dy) {
                    for (int dx = -2; dx <= 2; ++dx) {
                        const QPoint around = stroke + QPoint(dx, dy);
                        if (!inside.contains(around) || solid.pixel(around) != qRgb(0, 0, 0))
                            continue;
                        const QRgb behind = form->pixel(around);
                        QVERIFY2(contrast(ink, behind) >= readable,
                            qPrintable(QString("%1 form, %2 panel: #%3 words at (%4, %5) on #%6: "
                                               "%7:1")
                                           .arg(form == &solid ? "solid" : "transparent")
                                           .arg(player == 1 ? "left" : "right")
                                           .arg(ink & 0xffffff, 6, 16, QChar('0'))
                                           .arg(around.x())
                                           .arg(around.y())
                                           .arg(behind & 0xffffff, 6, 16, QChar('0'))
                                           .arg(contrast(ink, behind), 0, 'f', 2)));
                    }
                }
            }
        }
    }
}

QTEST_GUILESS_MAIN(AssetsTest)
#include "AssetsTest.moc"

// Guards the pointers, the background scenes and the Image Settings window on the real widgets,
// each test in a fresh save folder: a pointer saved as it is chosen and shown at the next start-up,
// a scene applied only by OK and saved only by Save Settings, and damaged files falling back to the
// standard arrow and Default solid.

#include "MainWindowHarness.h"
#include "SaveFiles.h"
#include "save/SetRecord.h"
#include "ui/windows/ImageSettingsWindow.h"
#include "ui/windows/NewGameDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <fstream>

using namespace zorbel;

namespace {
// One common format, so that two pictures compare by their pixels and not by how each happens to
// be stored.
QImage imageOf(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

// Qt Test runs init() before and cleanup() after each test function, and again for each row of its
// table. A slot ending in _data fills the table for the test of the same name.
class AppearanceWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachPointerIsSavedAndShownAtTheNextStartUp_data();
    void eachPointerIsSavedAndShownAtTheNextStartUp();
    void theImageSettingsWindowShowsThePickedScene();
    void sceneThreeTransparentIsAppliedSavedAndReadBack();
    void saveSettingsAfterReadingTheSavedOneWritesNothing();
    void firstRunThenSaveSettingsWritesTheDefault();
    void exitOrBothBoxesClearChangeNothing_data();
    void exitOrBothBoxesClearChangeNothing();
    void theNewGameBackdropFollowsTheAppliedScene();
    void aClickOnTheMainWindowClosesImageSettings();
    void aPointerSettingsOrSwitchThatCannotBeSavedIsReported();
    void aSaveTheStartCannotSettleIsToldAndNothingGoesInBesideIt();
    void damagedFilesFallBackToTheArrowAndDefaultSolid_data();
    void damagedFilesFallBackToTheArrowAndDefaultSolid();

private:
    MainWindow& window() { return m_harness->window; }
    // The entry is the action's object name and must exist on that window, since the result of the
    // search is used at once.
    void trigger(MainWindow& on, const QString& entry) { on.findChild<QAction*>(entry)->trigger(); }
    // Null once the window is closed, which is what the tests wait for after OK or Exit.
    ImageSettingsWindow* imageSettings()
    {
        return qobject_cast<ImageSettingsWindow*>(window().window(GameWindow::imageSettings));
    }
    template <typename T> T* inImageSettings(const char* name)
    {
        return imageSettings()->findChild<T*>(name);
    }
    void click(const char* name)
    {
        QTest::mouseClick(inImageSettings<QWidget>(name), Qt::LeftButton);
    }
    std::filesystem::path gameFile(const char* name) const
    {
        return m_harness->folder.path() / "Save" / "Game" / name;
    }
    // The marker keeps a missing file apart from an empty one, which gives an empty string.
    std::string content(const char* name) const
    {
        return readWholeFile(gameFile(name)).value_or("<missing>");
    }
    void put(const char* name, const std::string& bytes) const
    {
        // Binary mode keeps the line ends as given; the tests compare files byte for byte.
        std::ofstream(gameFile(name), std::ios::binary) << bytes;
    }
    // The program started again on the save folder as the first one leaves it. The first still
    // holds its folder, so the next one starts on a copy of it.
    std::unique_ptr<MainWindow> startAgain()
    {
        auto& h = *m_harness;
        // Drops the folder of an earlier restart, so a window started on that one must be gone by
        // now.
        m_next = std::make_unique<TemporaryFolder>();
        std::filesystem::copy(h.folder.path() / "Save", m_next->path() / "Save",
            std::filesystem::copy_options::recursive);
        // The new window borrows the harness's scheduler, generator, audio and date, so it has to
        // be destroyed before cleanup(). The tests keep it in a local variable for that. It is
        // returned without being shown.
        return std::make_unique<MainWindow>(h.scheduler, h.random, h.audio, m_next->path(), h.date);
    }
    // A file of the game as the program started again leaves it.
    std::string nextContent(const char* name) const
    {
        return readWholeFile(m_next->path() / "Save" / "Game" / name).value_or("<missing>");
    }
    // Which BackGrounds entries carry the check mark, by scene.
    static QList<int> checkedScenes(MainWindow& on);
    // A failed check inside returns from this helper only; the calling test is marked as failed
    // but runs on.
    static void expectLook(MainWindow& on, int scene, SceneForm form);

    std::unique_ptr<testing::MainWindowHarness> m_harness;
    std::unique_ptr<TemporaryFolder> m_next;
};

void AppearanceWindowTest::init()
{
    m_harness = std::make_unique<testing::MainWindowHarness>();
}

void AppearanceWindowTest::cleanup()
{
    m_harness.reset();
    m_next.reset();
}

QList<int> AppearanceWindowTest::checkedScenes(MainWindow& on)
{
    QList<int> checked;
    // Gathers every checked entry instead of stopping at the first, so two marks at once would
    // fail the comparison. Scene 0 has a name of its own; scene 3 is mnuOptionsBackGroundScene3.
    for (int scene = 0; scene < sceneCount; ++scene) {
        const QString name = scene == 0 ? QString("mnuOptionsBackGroundDefault")
                                        : QString("mnuOptionsBackGroundScene%1").arg(scene);
        if (on.findChild<QAction*>(name)->isChecked())
            checked << scene;
    }
    return checked;
}

// The board's picture, the stopwatch faces and the check mark all show the scene in that form.
void AppearanceWindowTest::expectLook(MainWindow& on, int scene, SceneForm form)
{
    const bool solid = form == SceneForm::solid;
    QVERIFY(imageOf(on.board().background()) == imageOf(QPixmap(sceneFile(scene, form))));
    // Asked relative to the board, because a window from startAgain() is not shown and isVisible()
    // would be false for its children. The faces are expected with a solid scene and not with a
    // transparent one.
    QCOMPARE(on.board().findChild<QLabel*>("watch1")->isVisibleTo(&on.board()), solid);
    QCOMPARE(on.board().findChild<QLabel*>("watch2")->isVisibleTo(&on.board()), solid);
    QCOMPARE(checkedScenes(on), QList<int> { scene });
}

void AppearanceWindowTest::eachPointerIsSavedAndShownAtTheNextStartUp_data()
{
    QTest::addColumn<QString>("entry");
    // The number expected in the Mouse file, where 0 means no picture of the game's own.
    QTest::addColumn<int>("pointer");
    QTest::newRow("Default: the standard arrow") << "mnuOptionsCursorsDefault" << 0;
    QTest::newRow("Arrow Black") << "mnuOptionsCursorsArrowBlack" << 1;
    QTest::newRow("Arrow White") << "mnuOptionsCursorsArrowWhite" << 2;
    QTest::newRow("3point Black") << "mnuOptionsCursors3PointBlack" << 3;
    QTest::newRow("3point White") << "mnuOptionsCursors3PointWhite" << 4;
    QTest::newRow("Trekky Black") << "mnuOptionsCursorsTrekkyBlack" << 5;
    QTest::newRow("Trekky White") << "mnuOptionsCursorsTrekkyWhite" << 6;
}

void AppearanceWindowTest::eachPointerIsSavedAndShownAtTheNextStartUp()
{
    QFETCH(QString, entry);
    QFETCH(int, pointer);
    QCOMPARE(window().cursor().shape(), Qt::ArrowCursor);
    // Another pointer first, so that the entry is seen to change it.
    trigger(window(), pointer == 1 ? "mnuOptionsCursorsArrowWhite" : "mnuOptionsCursorsArrowBlack");
    trigger(window(), entry);
    // The file is there straight after the choice, without Save Settings: pointer 3 gives "3" and
    // a line end.
    QCOMPARE(content("Mouse"), std::to_string(pointer) + "\r\n");

    const auto next = startAgain();
    // The same checks run on the window where the choice was made and on the one that read it back
    // from the file.
    for (MainWindow* shown : { &window(), next.get() }) {
        if (pointer == 0) {
            QCOMPARE(shown->cursor().shape(), Qt::ArrowCursor);
            continue;
        }
        // Pointer 1 is cursor1 and pointer 6 is five after it, so the six cursor pictures must
        // stay consecutive and in menu order in Picture.
        const auto picture = static_cast<Picture>(static_cast<int>(Picture::cursor1) + pointer - 1);
        QCOMPARE(shown->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(shown->cursor().hotSpot(), QPoint(0, 0));
        QCOMPARE(imageOf(shown->cursor().pixmap()), imageOf(QPixmap(resourceFile(picture))));
    }
}

void AppearanceWindowTest::theImageSettingsWindowShowsThePickedScene()
{
    trigger(window(), "mnuOptionsBackGroundScene4");
    ImageSettingsWindow* settings = imageSettings();
    QVERIFY(settings);
    QCOMPARE(settings->windowTitle(), QString("Image Settings..."));
    QVERIFY(settings->windowFlags().testFlag(Qt::Tool));
    QCOMPARE(settings->size(), QSize(308, 229));
    QCOMPARE(settings->pos(), window().pos() + QPoint(163, 159));
    QCOMPARE(imageOf(inImageSettings<QLabel>("Picture1")->pixmap()),
        imageOf(QPixmap(sceneFile(4, SceneForm::solidPreview))));
    QCOMPARE(imageOf(inImageSettings<QLabel>("Picture2")->pixmap()),
        imageOf(QPixmap(sceneFile(4, SceneForm::transparentPreview))));
    QCOMPARE(inImageSettings<QCheckBox>("Check1")->text(), QString(" Solid?"));
    QCOMPARE(inImageSettings<QCheckBox>("Check2")->text(), QString(" Transparent?"));
    QCOMPARE(inImageSettings<QPushButton>("Command1")->text(), QString("OK"));
    QCOMPARE(inImageSettings<QPushButton>("Command2")->text(), QString("Exit"));
    // The window opens with solid ticked, so OK alone applies the solid form.
    QVERIFY(inImageSettings<QCheckBox>("Check1")->isChecked());
    QVERIFY(!inImageSettings<QCheckBox>("Check2")->isChecked());
    // Nothing moves before OK, the check mark included.
    QCOMPARE(checkedScenes(window()), QList<int> { 0 });

    // Placed again each time it becomes active.
    QVERIFY(QTest::qWaitForWindowActive(settings));
    // Moved off its place first; otherwise the position check below would pass even if nothing
    // placed it again.
    settings->move(window().pos() + QPoint(10, 10));
    // A window apart from the game takes the activation. The main window would not do, because
    // activating it closes Image Settings.
    QWidget browser;
    browser.show();
    browser.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&browser));
    settings->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(settings));
    QCOMPARE(settings->pos(), window().pos() + QPoint(163, 159));

    // Scene5 and OK at once: Scene5 solid.
    trigger(window(), "mnuOptionsBackGroundScene5");
    // Scene4 was picked earlier in the same window and never applied, so this also shows that the
    // later pick replaces it.
    click("Command1");
    // Polls while events are processed, as the window need not be gone when the click returns.
    QTRY_VERIFY(!imageSettings());
    expectLook(window(), 5, SceneForm::solid);
}

void AppearanceWindowTest::sceneThreeTransparentIsAppliedSavedAndReadBack()
{
    trigger(window(), "mnuOptionsBackGroundScene3");
    click("Check2");
    // Ticking one box clears the other.
    QVERIFY(!inImageSettings<QCheckBox>("Check1")->isChecked());
    click("Command1");
    QTRY_VERIFY(!imageSettings());
    expectLook(window(), 3, SceneForm::transparent);
    // OK changes the look only; the file first appears with Save Settings below.
    QVERIFY(!std::filesystem::exists(gameFile("Settings")));

    trigger(window(), "mnuOptionsSaveSettings");
    // The first line is the scene's number. The second carries the form, ending in D here for
    // transparent and in A for solid, while the third ends in B for both.
    QCOMPARE(content("Settings"), std::string("3\r\nSCENE3D\r\nSCENE3B\r\n"));
    const auto next = startAgain();
    expectLook(*next, 3, SceneForm::transparent);
}

void AppearanceWindowTest::saveSettingsAfterReadingTheSavedOneWritesNothing()
{
    // Bare line feeds on purpose: the game ends its lines with a carriage return too, so a rewrite
    // of the same settings would show in the bytes.
    put("Settings", "6\nSCENE6A\nSCENE6B\n");
    const auto next = startAgain();
    expectLook(*next, 6, SceneForm::solid);
    trigger(*next, "mnuOptionsSaveSettings");
    QCOMPARE(nextContent("Settings"), std::string("6\nSCENE6A\nSCENE6B\n"));
}

void AppearanceWindowTest::firstRunThenSaveSettingsWritesTheDefault()
{
    expectLook(window(), 0, SceneForm::solid);
    // Unlike settings that were read from a file, the default of a first run is written even
    // though nothing was changed.
    trigger(window(), "mnuOptionsSaveSettings");
    QCOMPARE(content("Settings"), std::string("0\r\nDEFAULTA\r\nDEFAULTB\r\n"));
}

void AppearanceWindowTest::exitOrBothBoxesClearChangeNothing_data()
{
    // Object names of the widgets to click, in order: Check1 is solid, Check2 transparent,
    // Command1 OK and Command2 Exit.
    QTest::addColumn<QStringList>("clicks");
    QTest::newRow("transparent ticked, then Exit") << QStringList { "Check2", "Command2" };
    QTest::newRow("solid cleared, then OK") << QStringList { "Check1", "Command1" };
    // The first click on Check2 also clears Check1, so the second leaves neither ticked.
    QTest::newRow("transparent ticked and cleared, then OK")
        << QStringList { "Check2", "Check2", "Command1" };
}

void AppearanceWindowTest::exitOrBothBoxesClearChangeNothing()
{
    QFETCH(QStringList, clicks);
    trigger(window(), "mnuOptionsBackGroundScene2");
    for (const QString& name : clicks)
        click(qPrintable(name));
    // OK closes the window even when no box is ticked and there is nothing to apply.
    QTRY_VERIFY(!imageSettings());
    expectLook(window(), 0, SceneForm::solid);
    trigger(window(), "mnuOptionsSaveSettings");
    // Saving afterwards shows that the abandoned Scene2 did not linger as the setting to be
    // written.
    QCOMPARE(content("Settings"), std::string("0\r\nDEFAULTA\r\nDEFAULTB\r\n"));
}

void AppearanceWindowTest::theNewGameBackdropFollowsTheAppliedScene()
{
    trigger(window(), "mnuFileNew");
    QCOMPARE(qobject_cast<NewGameDialog*>(window().window(GameWindow::newGame))->backdrop(),
        sceneFile(0, SceneForm::newGameBackdrop));

    trigger(window(), "mnuOptionsBackGroundScene1");
    // Picking a scene closes the New Game window, so the next mnuFileNew opens it with the
    // backdrop of that moment.
    QTRY_VERIFY(!window().window(GameWindow::newGame));
    // Applied as transparent, yet the backdrop expected below depends on the scene alone.
    click("Check2");
    click("Command1");
    trigger(window(), "mnuFileNew");
    QCOMPARE(qobject_cast<NewGameDialog*>(window().window(GameWindow::newGame))->backdrop(),
        sceneFile(1, SceneForm::newGameBackdrop));
}

void AppearanceWindowTest::aClickOnTheMainWindowClosesImageSettings()
{
    trigger(window(), "mnuOptionsBackGroundScene6");
    // It must be active first, so that what closes it below is the loss of activation.
    QVERIFY(QTest::qWaitForWindowActive(imageSettings()));
    // Leaves a choice pending; if closing this way applied it, the look checked at the end would
    // be Scene6 transparent.
    click("Check2");
    // A click on the main window makes it the active window.
    window().activateWindow();
    QTRY_VERIFY(!imageSettings());
    expectLook(window(), 0, SceneForm::solid);
}

void AppearanceWindowTest::damagedFilesFallBackToTheArrowAndDefaultSolid_data()
{
    QTest::addColumn<QByteArray>("mouse");
    QTest::addColumn<QByteArray>("settings");
    // The length is given because the first byte is zero, which would otherwise end the string at
    // once.
    const QByteArray junk("\x00\xfe\r\n\x81\x02", 6);
    QTest::newRow("empty") << QByteArray() << QByteArray();
    // Pointers run from 0 to 6, so 7 is the first number past them.
    QTest::newRow("a number out of range")
        << QByteArray("7\r\n") << QByteArray("7\r\nSCENE7A\r\nSCENE7B\r\n");
    // The scene number is valid here; only the second line names no known picture.
    QTest::newRow("an unknown picture name")
        << QByteArray("ARROW\r\n") << QByteArray("2\r\nSCENE2Z\r\nSCENE2B\r\n");
    // The settings lack their third line, and the pointer file holds an empty one.
    QTest::newRow("too few lines") << QByteArray("\r\n") << QByteArray("2\r\nSCENE2A\r\n");
    // SCENE5D has the form of a proper name but belongs to scene 5, while the first line says 2.
    QTest::newRow("a picture not of line 1's scene")
        << QByteArray("-3\r\n") << QByteArray("2\r\nSCENE5D\r\nSCENE2B\r\n");
    QTest::newRow("binary junk") << junk << junk;
}

// A record of a set whose file now holds what the set neither found nor wrote: the start leaves
// it, says why, and no later choice is saved beside it.
void AppearanceWindowTest::aSaveTheStartCannotSettleIsToldAndNothingGoesInBesideIt()
{
    const std::string prepared = std::string(temporaryPrefix) + "abc123";
    const std::string otherPrepared = std::string(temporaryPrefix) + "abc124";
    put(prepared.c_str(), "new high scores");
    // Matches neither mark in the record below, the "0" line the save found or the "new high
    // scores" it meant to write, so the start cannot tell which side to settle on.
    put("High", "edited by hand");
    // Already what the set meant to write, so High alone is in the way.
    put("Records", "0\r\n");
    const auto saveRoot = m_harness->folder.path() / "Save";
    put(".zorbel-unfinished-save",
        formatSetRecord(
            { { gameFile("High"), gameFile(prepared.c_str()), gameFile((prepared + "-old").c_str()),
                  ContentMark::of("0\r\n"), ContentMark::of("new high scores") },
                { gameFile("Records"), gameFile(otherPrepared.c_str()), std::nullopt, std::nullopt,
                    ContentMark::of("0\r\n") } },
            saveRoot));
    const auto next = startAgain();
    // startAgain() leaves the window hidden, but this test looks for a message box that is visible
    // over it.
    next->show();
    // A QPointer turns null when the box is deleted, which the wait after Escape relies on.
    const QPointer warning = next->findChild<QMessageBox*>("UnsettledSave");
    QVERIFY(warning);
    QVERIFY(warning->isVisible());
    QCOMPARE(warning->text(),
        QString("An earlier save was left unfinished and could not be settled: Save/Game/High "
                "holds what the save neither found nor wrote, so its files were left as they are "
                "and nothing more can be saved until a start settles it; the next start tries "
                "again."));
    QTest::keyClick(warning, Qt::Key_Escape);
    QTRY_VERIFY(!warning);

    // Mouse is not part of the unfinished set, yet saving it is refused as well.
    trigger(*next, "mnuOptionsCursorsArrowBlack");
    auto* box = next->findChild<QMessageBox*>("NotSaved");
    QVERIFY(box);
    QCOMPARE(box->text(),
        QString("An earlier save is unfinished, so Save/Game/Mouse was left as it was; the next "
                "start finishes it."));
    QCOMPARE(nextContent("High"), std::string("edited by hand"));
    QCOMPARE(nextContent("Mouse"), std::string("<missing>"));
}

void AppearanceWindowTest::damagedFilesFallBackToTheArrowAndDefaultSolid()
{
    QFETCH(QByteArray, mouse);
    QFETCH(QByteArray, settings);
    put("Mouse", mouse.toStdString());
    put("Settings", settings.toStdString());
    const auto next = startAgain();
    QCOMPARE(next->cursor().shape(), Qt::ArrowCursor);
    expectLook(*next, 0, SceneForm::solid);
    // Falling back changes only what is shown: the damaged bytes stay on the disk as they were
    // found.
    QCOMPARE(nextContent("Mouse"), mouse.toStdString());
    QCOMPARE(nextContent("Settings"), settings.toStdString());
}

// A folder where the file should be: the game cannot replace it, says so, and leaves it.
void AppearanceWindowTest::aPointerSettingsOrSwitchThatCannotBeSavedIsReported()
{
    for (const char* name : { "Mouse", "Settings", "Sound" }) {
        // A directory cannot be created over a file of the same name; removing one that is not
        // there does no harm.
        std::filesystem::remove(gameFile(name));
        std::filesystem::create_directory(gameFile(name));
    }
    // Takes the text and then deletes the box, so that the next call cannot find the previous
    // message again. With no box it gives an empty text, which fails the comparison.
    const auto reported = [this] {
        auto* box = window().findChild<QMessageBox*>("NotSaved");
        const QString text = box ? box->text() : QString();
        delete box;
        return text;
    };
    trigger(window(), "mnuOptionsCursorsArrowBlack");
    QCOMPARE(reported(), QString("Save/Game/Mouse could not be saved, so it was left as it was."));
    trigger(window(), "mnuOptionsSaveSettings");
    QCOMPARE(
        reported(), QString("Save/Game/Settings could not be saved, so it was left as it was."));
    // The sound switch is saved as it is flipped, like a pointer, so its failure is told right
    // away.
    trigger(window(), "mnuOptionsSound");
    QCOMPARE(reported(), QString("Save/Game/Sound could not be saved, so it was left as it was."));
    QVERIFY(std::filesystem::is_directory(gameFile("Mouse")));
}

// Supplies main() with a QApplication. The .moc file is included after it because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_MAIN(AppearanceWindowTest)
#include "AppearanceWindowTest.moc"

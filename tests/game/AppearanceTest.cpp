// Guards the main window's look below the windows: a pointer saved as soon as it is chosen, a scene
// picked, applied and saved in its three steps, the saved look read back at start-up, and a
// damaged or unreadable file falling back to the standard pointer and Default solid, left as it is.

#include "game/Appearance.h"
#include "FailingFileSystem.h"
#include "SaveFiles.h"
#include "core/TemporaryFolder.h"
#include "game/ImageSettingsChoice.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zorbel {
namespace {

// Runs the look's state against a real folder and compares both what the object reports and the
// exact bytes it leaves. A start-up is imitated by building another object over the same folder,
// so whatever it knows must have come from the files. Tests write damaged files directly or arm a
// failure for one file by name. The last test needs no folder: it drives the pair of tick boxes
// that yields the form to apply.
class AppearanceTest : public ::testing::Test {
protected:
    AppearanceTest() { save.prepare(); }

    // Writes past the injected file system, so an armed failure does not hit the test's own
    // set-up. Binary mode keeps \r\n and bare \n exactly as given.
    void put(const char* name, const std::string& bytes)
    {
        std::ofstream(save.gameFolder() / name, std::ios::binary) << bytes;
    }
    std::string file(const char* name)
    {
        return readWholeFile(save.gameFolder() / name).value_or("<missing>");
    }
    // A new start-up on the same folder.
    Appearance startUp()
    {
        Appearance appearance(save);
        appearance.readSavedPointer();
        appearance.readSavedBackground();
        return appearance;
    }

    TemporaryFolder program;
    testing::FailingFileSystem fileSystem;
    SaveFolder save { program.path(), fileSystem };
    // Member initialisers run before the constructor body, so this object reads the folder before
    // prepare() has run. It must stay declared after save, which startUp() uses, and save after
    // program and fileSystem.
    Appearance appearance = startUp();
};

void expectDefaultSolid(const Appearance& appearance)
{
    EXPECT_EQ(appearance.pic(), 0);
    EXPECT_EQ(appearance.form(), SceneForm::solid);
    EXPECT_TRUE(appearance.watchFacesShown());
    EXPECT_EQ(appearance.checkedScene(), 0);
    EXPECT_EQ(appearance.backdropScene(), 0);
}

TEST_F(AppearanceTest, FirstRunShowsTheStandardPointerAndDefaultSolidAndSavesThem)
{
    // mouse() is empty when no choice was read, while pointer() turns that into 0; actually
    // choosing pointer 0 makes mouse() hold 0.
    EXPECT_EQ(appearance.mouse(), std::nullopt);
    EXPECT_EQ(appearance.pointer(), 0);
    expectDefaultSolid(appearance);
    EXPECT_EQ(appearance.scenea(), "DEFAULTA");
    EXPECT_EQ(appearance.sceneb(), "DEFAULTB");
    EXPECT_TRUE(appearance.saveSettings());
    EXPECT_EQ(file("Settings"), "0\r\nDEFAULTA\r\nDEFAULTB\r\n");
}

TEST_F(AppearanceTest, EachPointerIsSavedAtOnceAndReadBackAtTheNextStartUp)
{
    for (int pointer = 0; pointer < pointerCount; ++pointer) {
        SCOPED_TRACE(pointer);
        EXPECT_TRUE(appearance.choosePointer(pointer));
        EXPECT_EQ(appearance.mouse(), pointer);
        EXPECT_EQ(file("Mouse"), std::to_string(pointer) + "\r\n");
        EXPECT_EQ(startUp().mouse(), pointer);
    }
}

TEST_F(AppearanceTest, APickedSceneChangesNothingUntilItIsApplied)
{
    appearance.pickScene(5);
    // pic1 holds the picked scene and pic the applied one, so they differ between the two steps.
    EXPECT_EQ(appearance.pic1(), 5);
    expectDefaultSolid(appearance);
    EXPECT_EQ(appearance.scenea(), "DEFAULTA");
}

TEST_F(AppearanceTest, ApplyingASceneChangesEveryPartOfTheLook)
{
    // The first picture's last letter carries the form, A for solid and D for transparent, while
    // the second ends in B either way. The rows share one object, so the last also shows a return
    // from scene 3 to the default.
    const struct {
        const char* situation;
        int scene;
        SceneForm form;
        const char* scenea;
        const char* sceneb;
    } rows[] = {
        { "Scene5 solid", 5, SceneForm::solid, "SCENE5A", "SCENE5B" },
        { "Scene3 transparent", 3, SceneForm::transparent, "SCENE3D", "SCENE3B" },
        { "Default transparent", 0, SceneForm::transparent, "DEFAULTD", "DEFAULTB" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.situation);
        appearance.pickScene(row.scene);
        appearance.apply(row.form);
        EXPECT_EQ(appearance.pic(), row.scene);
        EXPECT_EQ(appearance.form(), row.form);
        EXPECT_EQ(appearance.watchFacesShown(), row.form == SceneForm::solid);
        EXPECT_EQ(appearance.checkedScene(), row.scene);
        EXPECT_EQ(appearance.backdropScene(), row.scene);
        EXPECT_EQ(appearance.scenea(), row.scenea);
        EXPECT_EQ(appearance.sceneb(), row.sceneb);
    }
}

TEST_F(AppearanceTest, AnAppliedSceneIsKeptOnlyWhenSaved)
{
    appearance.pickScene(3);
    appearance.apply(SceneForm::transparent);
    // Applying has changed the object only, so another start-up still finds nothing saved.
    expectDefaultSolid(startUp());

    ASSERT_TRUE(appearance.saveSettings());
    EXPECT_EQ(file("Settings"), "3\r\nSCENE3D\r\nSCENE3B\r\n");
    const Appearance next = startUp();
    EXPECT_EQ(next.pic(), 3);
    EXPECT_EQ(next.form(), SceneForm::transparent);
    EXPECT_FALSE(next.watchFacesShown());
    EXPECT_EQ(next.checkedScene(), 3);
    EXPECT_EQ(next.backdropScene(), 3);
    // The scene and form come back, but scenea is the blank constant rather than SCENE3D, and pic1
    // is 0 rather than 3.
    EXPECT_EQ(next.scenea(), Appearance::blank);
    EXPECT_EQ(next.sceneb(), "");
    EXPECT_EQ(next.pic1(), 0);
}

TEST_F(AppearanceTest, SaveSettingsRightAfterReadingTheSavedOneWritesNothing)
{
    // Bare \n endings and no final line end differ from what saveSettings() writes, so even a
    // rewrite of the same look would show in the bytes.
    put("Settings", "2\nSCENE2A\nSCENE2B");
    Appearance next = startUp();
    EXPECT_TRUE(next.saveSettings());
    EXPECT_EQ(file("Settings"), "2\nSCENE2A\nSCENE2B");
}

TEST_F(AppearanceTest, DamagedFilesFallBackToTheDefaultsAndStayUntilTheNextChoice)
{
    // The junk strings are given their length of 6 because they begin with a zero byte, which
    // would otherwise end them at once.
    const struct {
        const char* situation;
        std::string mouse;
        std::string settings;
    } rows[] = {
        { "empty", "", "" },
        { "a number out of range", "7\r\n", "9\r\nSCENE9A\r\nSCENE9B\r\n" },
        { "an unknown picture", "ARROW\r\n", "1\r\nSCENE1X\r\nSCENE1B\r\n" },
        { "too few lines", "\r\n", "4\r\nSCENE4D\r\n" },
        { "a picture not of line 1's scene", "-1\r\n", "2\r\nSCENE6A\r\nSCENE2B\r\n" },
        { "binary junk", std::string("\x00\x9f\xff\r\n\x07", 6),
            std::string("\x00\x9f\xff\r\n\x07", 6) },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.situation);
        put("Mouse", row.mouse);
        put("Settings", row.settings);
        Appearance next = startUp();
        EXPECT_EQ(next.mouse(), std::nullopt);
        EXPECT_EQ(next.pointer(), 0);
        expectDefaultSolid(next);
        EXPECT_EQ(file("Mouse"), row.mouse);
        EXPECT_EQ(file("Settings"), row.settings);

        // Damaged contents count as nothing saved, so saving does write here, unlike after a good
        // read.
        EXPECT_TRUE(next.saveSettings());
        EXPECT_EQ(file("Settings"), "0\r\nDEFAULTA\r\nDEFAULTB\r\n");
    }
}

TEST_F(AppearanceTest, AnUnreadableSettingsFileIsNeverSavedOverUnasked)
{
    put("Settings", "4\r\nSCENE4D\r\nSCENE4B\r\n");
    fileSystem.failOn(testing::FailingFileSystem::Failure::read, "Settings");
    Appearance next = startUp();
    expectDefaultSolid(next);
    // A failed read says nothing about the contents, which are good here. Saving reports success
    // without writing, so the stored look survives.
    EXPECT_TRUE(next.saveSettings());
    EXPECT_EQ(file("Settings"), "4\r\nSCENE4D\r\nSCENE4B\r\n");
}

TEST_F(AppearanceTest, AFileThatCannotBeReplacedIsReportedAndKeptWhole)
{
    put("Mouse", "2\r\n");
    put("Settings", "4\r\nSCENE4D\r\nSCENE4B\r\n");
    fileSystem.failOn(testing::FailingFileSystem::Failure::putInPlace, "Mouse");
    EXPECT_FALSE(appearance.choosePointer(5));
    EXPECT_EQ(appearance.pointer(), 5);
    EXPECT_EQ(file("Mouse"), "2\r\n");

    // This failure strikes at the writing stage, the one above when the new file is put in place;
    // the old bytes must survive both.
    fileSystem.failOn(testing::FailingFileSystem::Failure::write, "Settings");
    appearance.pickScene(1);
    appearance.apply(SceneForm::solid);
    EXPECT_FALSE(appearance.saveSettings());
    EXPECT_EQ(file("Settings"), "4\r\nSCENE4D\r\nSCENE4B\r\n");
}

TEST(ImageSettingsChoice, TheTwoBoxesArePairedAndOkAppliesTheTickedForm)
{
    using Form = std::optional<SceneForm>;
    const struct {
        const char* situation;
        std::vector<std::pair<bool, bool>> clicks; // (which box: solid?, ticked)
        Form applied;
    } rows[] = {
        { "as it opens", {}, SceneForm::solid },
        { "transparent ticked", { { false, true } }, SceneForm::transparent },
        { "solid cleared: both clear", { { true, false } }, Form {} },
        { "transparent then solid again", { { false, true }, { true, true } }, SceneForm::solid },
        { "transparent ticked then cleared", { { false, true }, { false, false } }, Form {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.situation);
        ImageSettingsChoice choice;
        // Ticking one box clears the other, but clearing a box does not tick its partner:
        // transparent ticked then cleared leaves neither, so there is no form to apply.
        for (const auto& [solidBox, ticked] : row.clicks)
            solidBox ? choice.setSolid(ticked) : choice.setTransparent(ticked);
        EXPECT_EQ(choice.formToApply(), row.applied);
        EXPECT_FALSE(choice.solid() && choice.transparent());
    }
}

} // namespace
} // namespace zorbel

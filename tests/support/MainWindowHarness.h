#pragma once

#include "FakeAudioChannel.h"
#include "core/DateSource.h"
#include "core/ScriptedRandom.h"
#include "core/SeededRandom.h"
#include "core/TemporaryFolder.h"
#include "core/VirtualScheduler.h"
#include "ui/main/MainWindow.h"

#include <QAction>
#include <QTest>
#include <initializer_list>

namespace zorbel::testing {

// The real main window on a virtual clock, a scripted generator, a silent audio output and a
// save folder of its own; beeps are counted.
struct MainWindowHarness {
    // The Help menu's link entries open `browser`.
    explicit MainWindowHarness(BrowserSetup browser = {})
        : window { scheduler, random, audio, folder.path(), date, std::move(browser) }
    {
        window.setBeep([this] { ++beeps; });
        window.show();
        // Its first activation comes before anything else is opened over it, as in the program.
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the main window did not become active");
        // The start-up track starts once the board's first frame is on the screen.
        if (!QTest::qWaitFor([this] { return window.firstFrameShown(); }))
            qWarning("the main window's first frame was not shown");
    }

    // Chooses the menu entry and makes the kept window it opens the active one, as a player
    // working in it would; the offscreen platform leaves activation to be asked for.
    QWidget* openActive(const char* entry, GameWindow kept)
    {
        window.findChild<QAction*>(entry)->trigger();
        QWidget* opened = window.window(kept);
        opened->activateWindow();
        if (!QTest::qWaitFor([opened] { return opened->isActiveWindow(); }))
            qWarning("%s did not become active", entry);
        return opened;
    }

    void queue(std::initializer_list<int> values)
    {
        for (int value : values)
            random.queue(value);
    }

    TemporaryFolder folder;
    VirtualScheduler scheduler;
    SeededRandom fallback { 5, SeededRandom::Reseeding::Never };
    ScriptedRandom random { fallback };
    FakeAudioChannel audio;
    FixedDate date { "13/12/2026" };
    MainWindow window;
    int beeps = 0;
};

} // namespace zorbel::testing

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/SteppedGame.h"
#include "app/tests/MenuRun.h"
#include "app/tests/PrintedLines.h"
#include "app/tests/TempFolder.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/di/MenuContainer.h"

namespace fox::app::testing {

// The played menu tests' fixture: a fresh folder of the test's own, the run started over it and
// stepped into the menu, and the containers of that run at hand. A test that needs other options
// takes MenuOptions(), changes them and starts with them.
class PlayedMenu : public ::testing::Test {
protected:
    // MenuRunOptions over this test's folder: its data folder fresh, no match to play.
    SteppedGame::Options MenuOptions(const std::string& content = SampleContent()) const {
        return MenuRunOptions(folder_.path(), content);
    }
    // Starts a run of `options`, steps it until it shows the menu, then `frames` more frames; whether
    // it got to the menu (the frames are only run when it did).
    bool StartMenu(const SteppedGame::Options& options, int frames = 0) {
        StartRun(options);
        return EnterMenu(frames);
    }
    // The two halves, for a test that acts on the run before it reaches the menu.
    void StartRun(const SteppedGame::Options& options) { run_ = std::make_unique<SteppedGame>(options); }
    bool EnterMenu(int frames = 0) {
        if (!StepIntoMenu(*run_)) return false;
        for (int frame = 0; frame < frames; ++frame) run_->Frame();
        return true;
    }
    bool StartMenu(int frames = 0) { return StartMenu(MenuOptions(), frames); }

    // The running game's containers: the global one, and the menu's (null outside the menu). Looked
    // up at each call, not kept: a fixture that held them would outlive the run's own end.
    static std::shared_ptr<core::Container> Global() { return core::ContainerHolder::Container(); }
    static std::shared_ptr<core::MenuContainer> Menu() {
        auto global = Global();
        return global ? global->Resolve<core::MenuContainer>() : nullptr;
    }
    template <class T>
    static std::shared_ptr<T> Resolve() {
        auto global = Global();
        return global ? global->Resolve<T>() : nullptr;
    }
    template <class T>
    static std::shared_ptr<T> ResolveInMenu() {
        auto menu = Menu();
        return menu ? menu->Resolve<T>() : nullptr;
    }

    TempFolder folder_;
    // For the options' `print` of a test that reads the lines; declared before the run, which prints
    // until it ends.
    PrintedLines printed_;
    std::unique_ptr<SteppedGame> run_;
};

}  // namespace fox::app::testing

#pragma once

#include <filesystem>
#include <string>

#include "app/SteppedGame.h"
#include "cmake/TestPaths.h"

namespace fox::app::testing {

// The sample game's content.
inline std::string SampleContent() {
    return (std::filesystem::path(FOX_SOURCE_DIR) / "content").string();
}

// A run of `content` over a fresh data folder "data" under `folder`, with no match to play: the menu
// tests' start.
inline SteppedGame::Options MenuRunOptions(const std::filesystem::path& folder,
                                           const std::string& content = SampleContent()) {
    std::filesystem::create_directories(folder / "data");
    SteppedGame::Options options;
    options.content = content;
    options.data = (folder / "data").string();
    options.matches = 0;
    return options;
}

// Steps the run until its game shows the menu, at most `frames` frames; whether it got there.
inline bool StepIntoMenu(SteppedGame& run, int frames = 3000) {
    for (int frame = 0; frame < frames && !run.game().InMenu(); ++frame) run.Frame();
    return run.game().InMenu();
}

}  // namespace fox::app::testing

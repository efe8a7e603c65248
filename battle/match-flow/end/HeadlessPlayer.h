#pragma once

#include <memory>

#include "battle/common/ui/GameUiStates.h"
#include "core/di/Container.h"

namespace fox::battle {

// What `foxglove --play` does in place of a player: once the menu is in it presses the battle button
// (again after each battle), and on each end-of-match screen it presses Next after a pause, so that the
// client leaves the battle and comes back to the menu.
class HeadlessPlayer {
public:
    explicit HeadlessPlayer(double nextPause = 3.0) : nextPause_(nextPause) {}

    // Once a frame, with the seconds since the run began.
    void Update(double now);

private:
    void SearchFromMenu(core::Container& root);
    void PressNext(core::Container& root, double now);

    double nextPause_;
    bool searching_ = false;
    std::weak_ptr<GameUiState> _Screen;
    double shownAt_ = 0;
};

}  // namespace fox::battle

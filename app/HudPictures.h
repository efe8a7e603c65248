#pragma once

#include <filesystem>
#include <memory>

namespace fox::core {
class GameContainer;
}

namespace fox::app {

// Pictures of the battle screen while a battle runs: "<folder>/hud-<seconds>.png" every `every`
// seconds of the battle's clock, counted from the first frame its scope is there.
class HudPictures {
public:
    explicit HudPictures(std::filesystem::path folder, double every = 10);
    // After each frame, with the client's clock.
    void Frame(double clockSeconds);
    int Written() const { return written_; }

private:
    std::filesystem::path folder_;
    double every_;
    std::weak_ptr<core::GameContainer> battle_;
    double start_ = 0;
    int next_ = 1;
    int written_ = 0;
};

}  // namespace fox::app

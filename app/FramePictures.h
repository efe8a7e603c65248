#pragma once

#include <filesystem>
#include <memory>

namespace fox::core {
class GameContainer;
}

namespace fox::app {

// Pictures of what the battle's main camera sees, through its image effects: the camera renders at
// 480 x 270 once a second of the battle's clock into "<folder>/<match>-<second>.png", matches
// counted from 1. Headless no camera renders otherwise.
class FramePictures {
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 270;

    explicit FramePictures(std::filesystem::path folder, double every = 1);
    // After each frame, with the client's clock; true when a picture was written.
    bool Frame(double clockSeconds);
    int Written() const { return written_; }
    int Match() const { return match_; }
    const std::filesystem::path& LastFile() const { return last_; }

private:
    std::filesystem::path folder_;
    double every_;
    std::weak_ptr<core::GameContainer> battle_;
    double start_ = 0;
    int next_ = 1;
    int match_ = 0;
    int written_ = 0;
    std::filesystem::path last_;
};

}  // namespace fox::app

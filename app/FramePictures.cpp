/*
 * Renders the battle camera into a temporary texture and saves it as a PNG whenever the battle's
 * clock reaches the next due time. Frame does this work and returns false, writing nothing, until
 * a battle container and its camera exist. A new battle restarts the time count.
 */
#include "app/FramePictures.h"

#include <fstream>
#include <string>
#include <vector>

#include "battle/cameras/CameraRigs.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CanvasRasterizer.h"

namespace fox::app {

FramePictures::FramePictures(std::filesystem::path folder, double every)
    : folder_(std::move(folder)), every_(every) {
    std::filesystem::create_directories(folder_);
}

bool FramePictures::Frame(double clockSeconds) {
    if (!core::ContainerHolder::Exists()) return false;
    auto global = core::ContainerHolder::Container();
    if (!global->IsRegistred<core::GameContainer>()) return false;
    auto game = global->Resolve<core::GameContainer>();
    if (!game) return false;
    // The weak pointer tells a new battle from the running one without keeping the old one alive.
    if (battle_.lock() != game) {
        battle_ = game;
        start_ = clockSeconds;
        next_ = 1;
        ++match_;
    }
    // With every_ at 2, the third picture falls due 6 seconds after start_. If no camera is found,
    // next_ stays and later frames try again.
    if (clockSeconds - start_ < next_ * every_ || !game->IsRegistred<battle::cameras::SceneCameraMonoData>())
        return false;
    auto rig = game->Resolve<battle::cameras::SceneCameraMonoData>();
    engine::Camera* camera = rig && !rig->Camera().empty() ? rig->Camera().front().get() : nullptr;
    if (!camera) return false;
    engine::RenderTexture* kept = camera->targetTexture();
    engine::RenderTexture* target = engine::RenderTexture::GetTemporary(kWidth, kHeight, 16);
    camera->set_targetTexture(target);
    camera->Render();
    camera->set_targetTexture(kept);
    const std::vector<std::uint8_t> png = engine::EncodeToPNG(*target);
    engine::RenderTexture::ReleaseTemporary(target);
    const auto seconds = static_cast<long long>(next_ * every_);
    last_ = folder_ / (std::to_string(match_) + "-" + std::to_string(seconds) + ".png");
    std::ofstream out(last_, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    ++next_;
    ++written_;
    return true;
}

}  // namespace fox::app

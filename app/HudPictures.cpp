/*
 * Saves the running battle's HUD as PNG files, at most one per call, at regular steps of the
 * caller's clock. The battle is found through the process's current container, so the picture
 * shows whichever client is current at the call. A different game container restarts the step
 * count.
 */
#include "app/HudPictures.h"

#include <fstream>
#include <string>
#include <vector>

#include "battle/common/ui/GameUiService.h"
#include "battle/hud/health/HudPicture.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainer.h"
#include "engine/ui/CanvasRasterizer.h"

namespace fox::app {

HudPictures::HudPictures(std::filesystem::path folder, double every)
    : folder_(std::move(folder)), every_(every) {
    std::filesystem::create_directories(folder_);
}

void HudPictures::Frame(double clockSeconds) {
    if (!core::ContainerHolder::Exists()) return;
    auto global = core::ContainerHolder::Container();
    if (!global->IsRegistred<core::GameContainer>()) return;
    auto game = global->Resolve<core::GameContainer>();
    if (!game) return;
    if (battle_.lock() != game) {
        battle_ = game;
        start_ = clockSeconds;
        next_ = 1;
    }
    // While the UI service is not registered next_ stays put, so that picture comes late rather
    // than being dropped. With every_ 10 and start_ 4, the first is due at clock 14 and named
    // hud-10.png.
    if (clockSeconds - start_ < next_ * every_ || !game->IsRegistred<battle::GameUiService>()) return;
    auto ui = game->Resolve<battle::GameUiService>();
    if (!ui) return;
    const auto picture = battle::hud::RenderBattleHud(*ui);
    const std::vector<std::uint8_t> png = engine::EncodeToPNG(*picture);
    const auto seconds = static_cast<long long>(next_ * every_);
    std::ofstream out(folder_ / ("hud-" + std::to_string(seconds) + ".png"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    ++next_;
    ++written_;
}

}  // namespace fox::app

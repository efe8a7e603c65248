#pragma once

#include <memory>

#include "battle/common/ui/GameUiService.h"
#include "engine/render/RenderTexture.h"

namespace fox::battle::hud {

// The battle screen as a picture: every panel's canvas shown now, in the canvas's order, each drawn
// over the ones before it on one target of the screen's size.
std::shared_ptr<engine::RenderTexture> RenderBattleHud(const GameUiService& ui);

}  // namespace fox::battle::hud

/*
 * Composes the active HUD panels into one texture: the first panel with a canvas creates the
 * target, and later ones are rasterized over it in the order the service lists them.
 */
#include "battle/hud/health/HudPicture.h"

#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRasterizer.h"

namespace fox::battle::hud {

std::shared_ptr<engine::RenderTexture> RenderBattleHud(const GameUiService& ui) {
    std::shared_ptr<engine::RenderTexture> target;
    for (const auto& panel : ui.Panels()) {
        if (!panel || !panel->gameObject()->activeInHierarchy()) continue;
        auto* canvas = panel->GetComponent<engine::Canvas>();
        if (!canvas) continue;
        if (!target) {
            target = engine::RenderCanvas(*canvas);
        } else {
            engine::RasterizeCanvas(*canvas, *target);
        }
    }
    // With no canvas to draw, the caller still gets a screen-sized texture, not null.
    if (!target)
        target = std::make_shared<engine::RenderTexture>(engine::Screen::width(), engine::Screen::height());
    return target;
}

}  // namespace fox::battle::hud

#pragma once

#include "engine/scene/Scene.h"

namespace fox::content {

// The small diagnostic components' scenes, one component each:
// - hit flash: "HitFlash" (`TEST_HitDampingController`) over two damping drivers of canvas-group
//   alphas, "FlashFast" (damping 14) and "FlashSlow" (4);
// - random load: "RandomLoad" (`TEST_Abs`);
// - store prices: "PriceContainer" (`TEST_IAP_PRICE_CONTAINER`), which logs its prices as it loads;
// - rebuild log: "Canvas" with the graphic "RebuiltLabel" (`DEBUG_UIRebuildLogger`);
// - parent changes: "Canvas" and "OtherCanvas", the first holding "CallbackTest" (`CanvasCallbackTest`);
// - environment: a 16 by 16 "Ground" collider with its top at y 0, the root "Environment", two templates
//   below the inactive "Templates" ("Rock", "Bush") and "Generator" (`EnvironmentGenerator`) with the
//   layer "Scatter" over an 8 by 8 mask whose left half is allowed.
void BuildHitDampingTestScene(engine::Scene scene);
void BuildRandomLoadTestScene(engine::Scene scene);
void BuildPriceContainerTestScene(engine::Scene scene);
void BuildUIRebuildLoggerTestScene(engine::Scene scene);
void BuildCanvasCallbackTestScene(engine::Scene scene);
void BuildEnvironmentGeneratorTestScene(engine::Scene scene);

}  // namespace fox::content

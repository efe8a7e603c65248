#pragma once

#include "engine/scene/Scene.h"

namespace fox::content {

// The spread laws' scenes: a marker template ("ShotMarker", below the cloud's plane) and the law's component
// on "Cloud" with its defaults (radius 0.5, 500 shots); the cloud is drawn when the test runs (`OnTest`).
void BuildShootDestributionTestScene(engine::Scene scene);
void BuildGaussianShootDestributionTestScene(engine::Scene scene);
void BuildLegacyShootDestributionTestScene(engine::Scene scene);

}  // namespace fox::content

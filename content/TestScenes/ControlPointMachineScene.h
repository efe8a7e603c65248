#pragma once

#include "engine/scene/Scene.h"

namespace fox::content {

// The control point's capture test: "ControlPoint" with `TEST_StatelessMachine` at its defaults (two
// teams, a tick a second, captured at 15 points), driven by the keys 1, 2, Q and W.
void BuildStatelessMachineTestScene(engine::Scene scene);

}  // namespace fox::content

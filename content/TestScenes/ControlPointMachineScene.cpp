/*
 * Puts one object in the scene and keeps its component's constructed settings; the scene argument
 * is unused.
 */
#include "content/TestScenes/ControlPointMachineScene.h"

#include "devtools/test-scenes/TEST_StatelessMachine.h"
#include "engine/scene/GameObject.h"

namespace fox::content {

void BuildStatelessMachineTestScene(engine::Scene) {
    engine::GameObject::Create("ControlPoint")->AddComponent<devtools::TEST_StatelessMachine>();
}

}  // namespace fox::content

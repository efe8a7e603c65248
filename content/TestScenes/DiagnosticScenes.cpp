/*
 * Builds small scenes for trying single components, each by a function that creates its objects
 * and sets the component's fields. The builders keep no shared state and leave their scene
 * argument unused, so where objects land is decided by GameObject::Create. Two helpers make the
 * repeated parts: a driver with its own alpha target, and a bare canvas.
 */
#include "content/TestScenes/DiagnosticScenes.h"

#include <memory>

#include "devtools/test-scenes/CanvasCallbackTest.h"
#include "devtools/test-scenes/DEBUG_UIRebuildLogger.h"
#include "devtools/test-scenes/EnvironmentGenerator.h"
#include "devtools/test-scenes/TEST_Abs.h"
#include "devtools/test-scenes/TEST_HitDampingController.h"
#include "devtools/test-scenes/TEST_IAP_PRICE_CONTAINER.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/interpolators/UICanvasGroupInterpolator.h"
#include "ui/interpolators/UIDampingInterpolatorDriver.h"
#include "ui/interpolators/UIInterpolatorGroup.h"

namespace fox::content {

namespace {

// Puts the whole chain on one object: the driver, a group with a single entry and the alpha
// interpolator it lists. Two calls therefore share no interpolator, and drivers with different
// damping can be compared side by side.
ui::UIDampingInterpolatorDriver* FlashDriver(const char* name, float damping) {
    auto* object = engine::GameObject::Create(name);
    object->AddComponent<engine::CanvasGroup>();
    auto* alpha = object->AddComponent<ui::UICanvasGroupInterpolator>();
    alpha->DisableOnZero = false;
    object->AddComponent<ui::UIInterpolatorGroup>()->Interpolators.emplace_back(alpha);
    auto* driver = object->AddComponent<ui::UIDampingInterpolatorDriver>();
    driver->Damping = damping;
    return driver;
}

// Returns the object rather than the Canvas, so callers can add components to it or parent
// children under its transform. The render mode is left as constructed.
engine::GameObject* DiagnosticCanvas(const char* name) {
    auto* canvas = engine::GameObject::Create(name);
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    return canvas;
}

}  // namespace

void BuildHitDampingTestScene(engine::Scene) {
    // The drivers first, so that they are awake when the controller's enable rests them.
    auto* fast = FlashDriver("FlashFast", 14.0f);
    auto* slow = FlashDriver("FlashSlow", 4.0f);
    auto* controller = DiagnosticCanvas("HitFlash")->AddComponent<devtools::TEST_HitDampingController>();
    controller->_Drivers = {engine::Ref<ui::UIInterpolatorDriver>(fast),
                            engine::Ref<ui::UIInterpolatorDriver>(slow)};
}

void BuildRandomLoadTestScene(engine::Scene) {
    engine::GameObject::Create("RandomLoad")->AddComponent<devtools::TEST_Abs>();
}

void BuildPriceContainerTestScene(engine::Scene) {
    engine::GameObject::Create("PriceContainer")->AddComponent<devtools::TEST_IAP_PRICE_CONTAINER>();
}

void BuildUIRebuildLoggerTestScene(engine::Scene) {
    auto* canvas = DiagnosticCanvas("Canvas");
    auto* label = engine::GameObject::Create("RebuiltLabel", canvas->transform());
    label->AddComponent<engine::RectTransform>();
    label->AddComponent<devtools::DEBUG_UIRebuildLogger>();
}

// The test object starts under the first canvas. The second is not linked to it, and its pointer
// is dropped here.
void BuildCanvasCallbackTestScene(engine::Scene) {
    auto* canvas = DiagnosticCanvas("Canvas");
    DiagnosticCanvas("OtherCanvas");
    auto* test = engine::GameObject::Create("CallbackTest", canvas->transform());
    test->AddComponent<engine::RectTransform>();
    test->AddComponent<devtools::CanvasCallbackTest>();
}

void BuildEnvironmentGeneratorTestScene(engine::Scene) {
    auto* ground = engine::GameObject::Create("Ground");
    // Size and centre together span 0 to 16 in x and z and -1 to 0 in y, so the ground's corner,
    // not its middle, lies at the object's origin.
    auto* box = ground->AddComponent<engine::BoxCollider>();
    box->set_size({16.0f, 1.0f, 16.0f});
    box->set_center({8.0f, -0.5f, 8.0f});
    auto* root = engine::GameObject::Create("Environment");
    // Templates under an inactive parent: their copies wake once they are under the root.
    auto* templates = engine::GameObject::Create("Templates");
    // Switched off before Rock and Bush are created, so both begin under an inactive parent.
    templates->SetActive(false);
    auto* rock = engine::GameObject::Create("Rock", templates->transform());
    auto* bush = engine::GameObject::Create("Bush", templates->transform());

    // Columns 0 to 3 are white and 4 to 7 black, 32 pixels each. Alpha is 1 in both halves, so
    // only the colour channels tell them apart.
    auto mask = std::make_shared<engine::Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            mask->SetPixel(x, y, x < 4 ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
    devtools::EnvironmentGeneratorLayer layer;
    layer.Name = "Scatter";
    layer.LayerMask = mask;
    layer.Density = 0.5f;
    layer.PositionDistortion = 0.4f;
    layer.ScaleDistortion = 0.2f;
    devtools::EnvironmentGeneratorItem rockItem;
    rockItem.Name = "Rock";
    rockItem.GameObject = engine::Ref<engine::GameObject>(rock);
    rockItem.Probability = 1.0f;
    devtools::EnvironmentGeneratorItem bushItem;
    bushItem.Name = "Bush";
    bushItem.GameObject = engine::Ref<engine::GameObject>(bush);
    // Twice the rock's value; the two add up to 3, not 1.
    bushItem.Probability = 2.0f;
    bushItem.AllignWithNormal = true;
    // The braces copy both items, as the Layers assignment below copies the layer, so each must be
    // filled in before it is handed on.
    layer.Items = {rockItem, bushItem};

    auto* generator = engine::GameObject::Create("Generator")->AddComponent<devtools::EnvironmentGenerator>();
    generator->EnvironmentRoot = engine::Ref<engine::Transform>(root->transform());
    generator->ApprovedMask.value = static_cast<std::uint32_t>(engine::LayerMask::GetMask({"Default"}));
    generator->Layers = {layer};
}

}  // namespace fox::content

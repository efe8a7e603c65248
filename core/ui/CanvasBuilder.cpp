/*
 * Assembles two kinds of UI object in code from setup values: a scaled canvas and a full-size
 * background that can fade. Both builders create the object, add and configure its components, and
 * return the one the caller goes on working with. Neither sets a parent, so placing the object is
 * left to the caller.
 */
#include "core/ui/CanvasBuilder.h"

#include "core/ui/CanvasGroupFader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace fox::core {

engine::Canvas* CanvasBuilder::CreateCanvas(const CanvasSetup& setup) {
    engine::GameObject* object = engine::GameObject::Create("CorvidLib.Canvas");
    object->AddComponent<engine::RectTransform>();
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->set_renderMode(setup.RenderMode);
    canvas->set_pixelPerfect(setup.PixelPerfect);
    canvas->set_sortingOrder(setup.SortOrder);
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->set_uiScaleMode(setup.ScaleMode);
    scaler->set_referenceResolution(setup.ReferenceResolution);
    scaler->set_screenMatchMode(setup.ScreenMatchMode);
    scaler->set_matchWidthOrHeight(setup.MatchWidthOrHeight);
    object->AddComponent<engine::GraphicRaycaster>()->set_ignoreReversedGraphics(
        setup.IgnoreReversedGraphics);
    return canvas;
}

CanvasGroupFader* PopUpBackgroundBuilder::MakePopUpBackground(const PopUpBackgroundSetup& setup) {
    engine::GameObject* object = engine::GameObject::Create("CorvidLib.PopUpBackground");
    auto* rect = object->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size make the rectangle equal to its parent's,
    // also after the parent is resized.
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_sizeDelta({0, 0});
    object->AddComponent<engine::Image>()->set_color(setup.Color);
    auto* group = object->AddComponent<engine::CanvasGroup>();
    // Starts opaque while the fader's target defaults to 0, so without a SetActive call it fades
    // out and switches itself off.
    group->set_alpha(1.0f);
    group->set_blocksRaycasts(true);
    group->set_ignoreParentGroups(false);
    auto* fader = object->AddComponent<CanvasGroupFader>();
    // Without this reference the fader reads an alpha of 0 and ignores writes.
    fader->_canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    return fader;
}

}  // namespace fox::core

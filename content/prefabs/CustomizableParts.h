#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/customization/CustomizableUIElement.h"

namespace fox::content::prefabs {

// Makes an object of the battle interface one the player may place: its id in the stored layouts,
// its rectangle (the screen clamp's size) and the group its transparency goes through.
inline ui::CustomizableUIElement* Customizable(engine::GameObject& object, std::string id,
                                               engine::Vector2 size,
                                               std::vector<std::int32_t> disabledInMods = {}) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) rect = object.AddComponent<engine::RectTransform>();
    rect->set_sizeDelta(size);
    if (!object.GetComponent<engine::CanvasGroup>()) object.AddComponent<engine::CanvasGroup>();
    auto* element = object.AddComponent<ui::CustomizableUIElement>();
    element->Id = std::move(id);
    element->DisabledInMods = std::move(disabledInMods);
    element->OnValidate();
    return element;
}

}  // namespace fox::content::prefabs

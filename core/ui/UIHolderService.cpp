/*
 * Looks up, adds and destroys panel sets by resource path. An entry can outlive its set, because
 * the reference reads as null once the engine has destroyed it; a lookup then fails and an add may
 * replace it.
 */
#include "core/ui/UIHolderService.h"

#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"

namespace fox::core {

// The out parameter is written in both cases, so a failed lookup leaves null there and not the
// caller's old pointer.
bool UIHolderService::TryGetUI(std::string_view path, PanelsContainer*& panelsContainer) const {
    auto it = _UiHolderMap.find(path);
    panelsContainer = it == _UiHolderMap.end() ? nullptr : it->second.get();
    return panelsContainer != nullptr;
}

void UIHolderService::AddUI(const std::string& path, PanelsContainer* panelsContainer) {
    auto [it, added] = _UiHolderMap.try_emplace(path, panelsContainer);
    if (added) return;
    // A set the engine has destroyed is no longer held.
    if (!it->second) {
        it->second = engine::Ref<PanelsContainer>(panelsContainer);
        return;
    }
    ConsoleLog::Write(LogType::Error, "Already have UI -=" + path + "=-");
}

void UIHolderService::UnloadUI(std::string_view path) {
    auto it = _UiHolderMap.find(path);
    if (it == _UiHolderMap.end()) {
        ConsoleLog::Write(LogType::Error, "Dont have UI -=" + std::string(path) + "=-");
        return;
    }
    // A set already destroyed has no object left to destroy, but its entry is still erased.
    if (PanelsContainer* held = it->second.get()) engine::Object::Destroy(held->gameObject());
    _UiHolderMap.erase(it);
}

}  // namespace fox::core

FOX_TYPE(fox::core::UIHolderService)

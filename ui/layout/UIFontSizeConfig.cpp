/*
 * Turns a JSON list of font sizes into a lookup by id. ReadJson fills the list, Initialize indexes
 * it, and GetFontSize reads only the index, so changes to the list show up after the next
 * Initialize.
 */
#include "ui/layout/UIFontSizeConfig.h"

#include "core/logging/ConsoleLog.h"
#include "runtime/Json.h"

namespace fox::ui {

void UIFontSizeConfig::ReadJson(const nlohmann::json& data) {
    _DefaultFontSizeId = data.value("_DefaultFontSizeId", 0);
    _LastAllocatedFontId = data.value("_LastAllocatedFontId", 0);
    // Emptied before the array is checked, so data without a valid list leaves no old entries
    // behind.
    _FontSizes.clear();
    const auto sizes = data.find("_FontSizes");
    if (sizes == data.end() || !sizes->is_array()) return;
    for (const nlohmann::json& e : *sizes) {
        if (!e.is_object()) continue;
        _FontSizes.push_back({e.value("Name", std::string()), e.value("Id", 0), e.value("Size", 0)});
    }
}

void UIFontSizeConfig::Initialize() {
    core::ConsoleLog::LogError("Initialize", this);
    _FontSizesMap.clear();
    // A repeated id keeps its first entry.
    for (const UIFontSize& size : _FontSizes) _FontSizesMap.try_emplace(size.Id, size);
}

UIFontSize UIFontSizeConfig::GetFontSize(std::int32_t id) const {
    if (const auto it = _FontSizesMap.find(id); it != _FontSizesMap.end()) return it->second;
    if (const auto it = _FontSizesMap.find(_DefaultFontSizeId); it != _FontSizesMap.end()) return it->second;
    return {};
}

void UIFontSizeConfig::OnValidate() {
    for (UIFontSize& size : _FontSizes) {
        // The counter is raised first: with a last id of 5, two entries without an id become 6 and
        // 7, and the counter stays at 7.
        if (size.Id == 0) size.Id = ++_LastAllocatedFontId;
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::UIFontSizeConfig)

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/config/SingletonScriptableObject.h"

namespace fox::ui {

struct UIFontSize {
    std::string Name;
    std::int32_t Id = 0;
    std::int32_t Size = 0;
};

// Named font sizes by numeric id, loaded from "Config/UIFontSizeConfig".
class UIFontSizeConfig : public core::SingletonScriptableObject<UIFontSizeConfig> {
    FOX_CLASS(UIFontSizeConfig, "UIFontSizeConfig", core::SingletonScriptableObject<UIFontSizeConfig>)
public:
    std::int32_t _DefaultFontSizeId = 0;
    std::vector<UIFontSize> _FontSizes;
    std::int32_t _LastAllocatedFontId = 0;

    // The entry of `id`, else the default entry, else an empty entry (size 0).
    UIFontSize GetFontSize(std::int32_t id) const;

    void Initialize() override;
    // {"_DefaultFontSizeId", "_LastAllocatedFontId", "_FontSizes": [{"Name", "Id", "Size"}]}
    void ReadJson(const nlohmann::json& data) override;
    // What editing the asset does: entries without an id (0) get the next ones, in list order.
    void OnValidate();

private:
    std::map<std::int32_t, UIFontSize> _FontSizesMap;
};

}  // namespace fox::ui

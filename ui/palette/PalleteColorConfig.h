#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/config/SingletonScriptableObject.h"
#include "engine/math/Color.h"
#include "ui/palette/PalleteColorConfigRecord.h"

namespace fox::ui {

// The interface's named colour palette, loaded from "Config/PalleteColorConfig". Records that map to
// another key are resolved when the maps are built; a missing key gives magenta.
class PalleteColorConfig : public core::SingletonScriptableObject<PalleteColorConfig> {
    FOX_CLASS(PalleteColorConfig, "Tools.UI.PalleteColorConfig",
              core::SingletonScriptableObject<PalleteColorConfig>)
public:
    std::vector<PalleteColorConfigRecord> _Colors;

    engine::Color GetRawColor(const std::string& key);
    // Without force nothing happens once the maps are built.
    void BuildMaps(bool force);

    // {"_Colors": [{"RecordKey", "UseMapping", "Value": {"r", "g", "b", "a"}, "MappingKey"}]}
    void ReadJson(const nlohmann::json& data) override;
    void Initialize() override { BuildMaps(true); }
    void OnEnable() override { BuildMaps(true); }

private:
    engine::Color Resolve(const PalleteColorConfigRecord& record) const;

    std::map<std::string, const PalleteColorConfigRecord*, std::less<>> _RecordMap;
    std::map<std::string, engine::Color, std::less<>> _ColorMap;
    bool _Initialized = false;
};

}  // namespace fox::ui

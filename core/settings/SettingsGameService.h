#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/contexts/CoreContextService.h"
#include "core/di/Container.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/settings/Settings.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::core {

// The tuning records by type. Load takes every record under "Config/" (its class named by the asset's
// "$type") in the loader's order and registers each in the container under its own class, so a
// service can receive one by injection or ask GetSettings.
class SettingsGameService final : public CoreContextService {
    FOX_CLASS(SettingsGameService, "FG.Core.Settings.SettingsGameService", CoreContextService)
    FOX_DEPENDENCIES(SettingsGameService, FOX_DEPENDENCY(_ResourceLoaderService), FOX_DEPENDENCY(_Container))

public:
    static constexpr const char* ResourceFolder = "Config";

    // Without a resource loader the engine's resources are read directly; without a container nothing
    // is registered.
    void Load() override;

    // The first loaded record of class T. A class with no record gives its starting values, made once,
    // with one warning naming it (the sample game ships only some of the assets).
    template <class T>
    std::shared_ptr<T> GetSettings() {
        static_assert(std::is_base_of_v<core::Settings, T>, "a tuning record derives from Settings");
        std::shared_ptr<core::Settings>& slot = _ByType[&rt::TypeOf<T>()];
        if (!slot) {
            for (const auto& record : _Settings)
                if (std::dynamic_pointer_cast<T>(record)) {
                    slot = record;
                    break;
                }
            if (!slot) slot = Defaults(rt::TypeOf<T>(), engine::ScriptableObject::CreateInstance<T>());
        }
        return std::static_pointer_cast<T>(slot);
    }

    const std::vector<std::shared_ptr<core::Settings>>& Settings() const { return _Settings; }

private:
    std::shared_ptr<core::Settings> Defaults(const rt::Type& type, core::Settings* record);

    std::shared_ptr<IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<Container> _Container;
    std::vector<std::shared_ptr<core::Settings>> _Settings;
    std::map<const rt::Type*, std::shared_ptr<core::Settings>> _ByType;
};

}  // namespace fox::core

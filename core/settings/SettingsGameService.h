#pragma once

#include <map>
#include <memory>
#include <type_traits>

#include "engine/resources/Resources.h"
#include "engine/resources/ScriptableObject.h"
#include "runtime/Object.h"

namespace fox::core {

// The game's settings records by type. A record that is a data asset comes from its asset
// (T::ResourcePath, under "Config/"), else it is made with its defaults; either way once per service.
class SettingsGameService final : public rt::Object {
    FOX_CLASS(SettingsGameService, "FG.Core.Settings.SettingsGameService", rt::Object)
public:
    template <class T>
    std::shared_ptr<T> GetSettings() {
        std::shared_ptr<rt::Object>& slot = _Settings[&rt::TypeOf<T>()];
        if (!slot) slot = Make<T>();
        return std::static_pointer_cast<T>(slot);
    }

private:
    template <class T>
    static std::shared_ptr<T> Make() {
        if constexpr (std::is_base_of_v<engine::ScriptableObject, T>) {
            // The engine owns its assets for its whole life; the record is only borrowed from it.
            T* asset = engine::Resources::Load<T>(T::ResourcePath);
            if (!asset) asset = engine::ScriptableObject::CreateInstance<T>();
            return std::shared_ptr<T>(std::shared_ptr<void>(), asset);
        } else {
            return std::make_shared<T>();
        }
    }

    std::map<const rt::Type*, std::shared_ptr<rt::Object>> _Settings;
};

}  // namespace fox::core

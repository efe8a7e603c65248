#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/Json.h"
#include "runtime/Object.h"

namespace fox::engine {
class PlayerPrefs;
}

namespace fox::backend {

// Small client-side records that need no protection against editing, kept as JSON text in the
// engine's stored settings. T converts with nlohmann's to_json/from_json; a class record is held as
// std::shared_ptr, null standing for nothing.
class UnsafeDataStorageService : public rt::Object {
    FOX_CLASS(UnsafeDataStorageService, "Common.Core.Features.UnsafeDataStorage.UnsafeDataStorageService",
              rt::Object)
public:
    // Without an instance, the engine's current stored settings at the time of each call.
    explicit UnsafeDataStorageService(engine::PlayerPrefs* prefs = nullptr) : _prefs(prefs) {}

    // T's empty value when nothing (or an empty text) is stored under the key; text that is not
    // T's JSON throws nlohmann::json::exception.
    template <class T>
    T LoadData(std::string_view name) {
        const std::string text = ReadText(name);
        if (text.empty()) return T{};
        return FromJson<T>(nlohmann::json::parse(text));
    }

    // Writes the JSON text and persists the stored settings at once.
    template <class T>
    void SaveData(std::string_view name, const T& data) {
        WriteText(name, ToJson(data).dump());
    }

private:
    template <class T>
    struct IsSharedPtr : std::false_type {};
    template <class T>
    struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

    template <class T>
    static T FromJson(const nlohmann::json& json) {
        if constexpr (IsSharedPtr<T>::value) {
            if (json.is_null()) return nullptr;
            auto value = std::make_shared<typename T::element_type>();
            json.get_to(*value);
            return value;
        } else {
            return json.get<T>();
        }
    }

    template <class T>
    static nlohmann::json ToJson(const T& data) {
        if constexpr (IsSharedPtr<T>::value) {
            return data ? nlohmann::json(*data) : nlohmann::json(nullptr);
        } else {
            return nlohmann::json(data);
        }
    }

    std::string ReadText(std::string_view name) const;
    void WriteText(std::string_view name, const std::string& text);
    engine::PlayerPrefs& Prefs() const;

    engine::PlayerPrefs* _prefs;
};

}  // namespace fox::backend

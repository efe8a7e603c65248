#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "match-network/items/ItemConfigJson.h"

// The members of a settings asset as one table beside the class's fields, in reading order: each
// member's key and the field it fills, read with the item configs' member forms (an absent member
// keeps the field's value, one of the wrong form throws and fails the asset, one the table does not
// name is ignored). The class's ReadJson is the table's reader, so a field is read once it is listed:
//
//   float CheckTime = 0.2f;
//   float GroundMinHeight = 0.25f;
//   FOX_SETTINGS(GroundCheckSettings, FOX_SETTING(CheckTime), FOX_SETTING(GroundMinHeight))
//
// FOX_SETTINGS_OF(Cls, Base, ...) reads the base's members first; FOX_SETTINGS_TABLE is the table
// alone, for a plain record nested in an asset (read as an object of its members); FOX_SETTING_WITH
// names a reader of the field's own form, `void(const nlohmann::json& data, const char* key, F& field)`.
namespace fox::matchnet::json {

template <class C>
struct SettingsField {
    const char* Key;
    void (*Read)(const nlohmann::json& data, const char* key, C& record);
};

template <class C>
using SettingsFields = std::vector<SettingsField<C>>;

template <class C>
concept SettingsRecord = requires {
    C::SettingsFieldsOf();
};

template <SettingsRecord C>
void ReadSettings(C& record, const nlohmann::json& data) {
    for (const SettingsField<C>& field : C::SettingsFieldsOf()) field.Read(data, field.Key, record);
}

// A nested record with a table of its own.
template <SettingsRecord C>
void Read(const nlohmann::json& data, const char* key, C& field) {
    if (data.contains(key)) ReadSettings(field, data.at(key));
}

// A list of such records, each an object of its members.
template <SettingsRecord C>
void Read(const nlohmann::json& data, const char* key, std::vector<C>& field) {
    if (!data.contains(key)) return;
    std::vector<C> items;
    for (const nlohmann::json& item : data.at(key)) ReadSettings(items.emplace_back(), item);
    field = std::move(items);
}

// An enumeration stored as its 32-bit number.
template <class E>
requires std::is_enum_v<E>
void ReadEnum(const nlohmann::json& data, const char* key, E& field) {
    if (data.contains(key)) field = static_cast<E>(data.at(key).get<std::int32_t>());
}

template <class C, auto Member, auto Reader = nullptr>
SettingsField<C> MakeSettingsField(const char* key) {
    return {key, [](const nlohmann::json& data, const char* k, C& record) {
                if constexpr (std::is_null_pointer_v<decltype(Reader)>)
                    Read(data, k, record.*Member);
                else
                    Reader(data, k, record.*Member);
            }};
}

}  // namespace fox::matchnet::json

#define FOX_SETTINGS_TABLE(Cls, ...)                                                      \
    static const ::fox::matchnet::json::SettingsFields<Cls>& SettingsFieldsOf() {         \
        using FoxSettings = Cls;                                                          \
        static const ::fox::matchnet::json::SettingsFields<Cls> fox_fields_{__VA_ARGS__}; \
        return fox_fields_;                                                               \
    }
#define FOX_SETTINGS(Cls, ...)                            \
    FOX_SETTINGS_TABLE(Cls, __VA_ARGS__)                  \
    void ReadJson(const nlohmann::json& data) override {  \
        ::fox::matchnet::json::ReadSettings(*this, data); \
    }
#define FOX_SETTINGS_OF(Cls, Base, ...)                   \
    FOX_SETTINGS_TABLE(Cls, __VA_ARGS__)                  \
    void ReadJson(const nlohmann::json& data) override {  \
        Base::ReadJson(data);                             \
        ::fox::matchnet::json::ReadSettings(*this, data); \
    }
#define FOX_SETTING(Field) ::fox::matchnet::json::MakeSettingsField<FoxSettings, &FoxSettings::Field>(#Field)
#define FOX_SETTING_KEY(Key, Field) \
    ::fox::matchnet::json::MakeSettingsField<FoxSettings, &FoxSettings::Field>(Key)
#define FOX_SETTING_WITH(Field, Reader) \
    ::fox::matchnet::json::MakeSettingsField<FoxSettings, &FoxSettings::Field, Reader>(#Field)

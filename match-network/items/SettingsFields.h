#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/settings/TunedField.h"
#include "core/settings/TuningFields.h"
#include "engine/resources/ScriptableObject.h"
#include "match-network/items/ItemConfigJson.h"
#include "runtime/Json.h"
#include "runtime/Type.h"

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
//
// The same table gives the developer views an asset's fields (core::TunedAssets::Of): each listed
// member is a serialized field, shown as its value's text where it has a plain one, and only a float
// field takes a number.
namespace fox::matchnet::json {

template <class C>
struct SettingsField {
    const char* Key;
    void (*Read)(const nlohmann::json& data, const char* key, C& record);
    // The field of `record`, bound to it, named by its key.
    core::TunedField (*Tuned)(C& record, const char* key);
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

// A field's value as an asset would hold it, for the kinds with a plain form; empty for the others.
template <class F>
std::string SettingText(const F& value) {
    if constexpr (std::is_same_v<F, bool> || std::is_same_v<F, std::string> ||
                  std::is_same_v<F, engine::Vector2> || std::is_same_v<F, engine::Vector3> ||
                  std::is_same_v<F, engine::Color>)
        return core::tuning::Value<F>::Dump(value).dump();
    else if constexpr (std::is_floating_point_v<F>)
        return nlohmann::json(static_cast<double>(value)).dump();
    else if constexpr (std::is_integral_v<F>)
        return std::to_string(value);
    else if constexpr (std::is_enum_v<F>)
        return std::to_string(static_cast<std::int64_t>(value));
    else
        return {};
}

template <class C, auto Member>
core::TunedField TunedSetting(C& record, const char* key) {
    using F = std::remove_cvref_t<decltype(record.*Member)>;
    core::TunedField field;
    field.Name = key;
    field.Marks = core::SerializeFieldMark;
    field.Text = [&record] { return SettingText(record.*Member); };
    field.WriteFloat = [&record](float value) {
        if constexpr (std::is_same_v<F, float>) {
            record.*Member = value;
            return true;
        } else {
            (void)record;
            (void)value;
            return false;
        }
    };
    return field;
}

template <class C, auto Member, auto Reader = nullptr>
SettingsField<C> MakeSettingsField(const char* key) {
    return {key,
            [](const nlohmann::json& data, const char* k, C& record) {
                if constexpr (std::is_null_pointer_v<decltype(Reader)>)
                    Read(data, k, record.*Member);
                else
                    Reader(data, k, record.*Member);
            },
            &TunedSetting<C, Member>};
}

// The fields of one table, bound to `record`, in table order.
template <SettingsRecord C>
std::vector<core::TunedField> TunedSettingsOf(C& record) {
    std::vector<core::TunedField> out;
    for (const SettingsField<C>& field : C::SettingsFieldsOf()) out.push_back(field.Tuned(record, field.Key));
    return out;
}

// An asset class's fields: its base's first, when the base has a table, then its own.
template <class Cls, class Base>
std::vector<core::TunedField> TunedSettingsWithBase(Cls& record) {
    std::vector<core::TunedField> out;
    if constexpr (!std::is_void_v<Base>) {
        if constexpr (requires(Base & base) { Base::FoxSettingsTuned_(base); })
            out = Base::FoxSettingsTuned_(record);
    }
    for (core::TunedField& field : TunedSettingsOf(record)) out.push_back(std::move(field));
    return out;
}

// Files the asset class's fields with the developer views. The lister checks the asset's class: a
// class that declares no type of its own is filed under its base's, and an asset of that base is no
// asset of this class.
template <class Cls>
void RegisterSettingsAsset(const rt::Type& type) {
    core::TunedAssets::Register(type, [](engine::ScriptableObject& asset) {
        auto* record = dynamic_cast<Cls*>(&asset);
        return record ? Cls::FoxSettingsTuned_(*record) : std::vector<core::TunedField>{};
    });
}

}  // namespace fox::matchnet::json

#define FOX_SETTINGS_TABLE(Cls, ...)                                                      \
    static const ::fox::matchnet::json::SettingsFields<Cls>& SettingsFieldsOf() {         \
        using FoxSettings = Cls;                                                          \
        static const ::fox::matchnet::json::SettingsFields<Cls> fox_fields_{__VA_ARGS__}; \
        return fox_fields_;                                                               \
    }
#define FOX_SETTINGS_TUNED_(Cls, Base)                                                                       \
    static std::vector<::fox::core::TunedField> FoxSettingsTuned_(std::add_lvalue_reference_t<Cls> record) { \
        return ::fox::matchnet::json::TunedSettingsWithBase<Cls, Base>(record);                              \
    }                                                                                                        \
    using FoxTypeMadeBy_ = Cls;                                                                              \
    static void FoxTypeMade_(const ::fox::rt::Type& type) {                                                  \
        ::fox::matchnet::json::RegisterSettingsAsset<Cls>(type);                                             \
    }
#define FOX_SETTINGS(Cls, ...)                            \
    FOX_SETTINGS_TABLE(Cls, __VA_ARGS__)                  \
    void ReadJson(const nlohmann::json& data) override {  \
        ::fox::matchnet::json::ReadSettings(*this, data); \
    }                                                     \
    FOX_SETTINGS_TUNED_(Cls, void)
#define FOX_SETTINGS_OF(Cls, Base, ...)                   \
    FOX_SETTINGS_TABLE(Cls, __VA_ARGS__)                  \
    void ReadJson(const nlohmann::json& data) override {  \
        Base::ReadJson(data);                             \
        ::fox::matchnet::json::ReadSettings(*this, data); \
    }                                                     \
    FOX_SETTINGS_TUNED_(Cls, Base)
#define FOX_SETTING(Field) ::fox::matchnet::json::MakeSettingsField<FoxSettings, &FoxSettings::Field>(#Field)
#define FOX_SETTING_KEY(Key, Field) \
    ::fox::matchnet::json::MakeSettingsField<FoxSettings, &FoxSettings::Field>(Key)
#define FOX_SETTING_WITH(Field, Reader) \
    ::fox::matchnet::json::MakeSettingsField<FoxSettings, &FoxSettings::Field, Reader>(#Field)

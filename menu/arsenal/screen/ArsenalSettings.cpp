#include <nlohmann/json.hpp>

#include "match-network/items/ItemConfigJson.h"
#include "menu/arsenal/screen/ArsenalOverrideSettings.h"
#include "menu/arsenal/screen/ArsenalPreviewSettings.h"

namespace fox::menu {

namespace {

using matchnet::json::Read;

// [x, y] or [x, y, z]; absent keeps the field.
void ReadVector(const nlohmann::json& data, const char* key, engine::Vector2& field) {
    if (!data.contains(key)) return;
    const nlohmann::json& v = data.at(key);
    field = engine::Vector2(v.at(0).get<float>(), v.at(1).get<float>());
}
void ReadVector(const nlohmann::json& data, const char* key, engine::Vector3& field) {
    if (!data.contains(key)) return;
    const nlohmann::json& v = data.at(key);
    field = engine::Vector3(v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>());
}

std::vector<ArsenalOverrideData> ReadOverrides(const nlohmann::json& data, const char* key) {
    std::vector<ArsenalOverrideData> out;
    if (!data.contains(key)) return out;
    for (const nlohmann::json& e : data.at(key)) {
        ArsenalOverrideData entry;
        Read(e, "Name", entry.Name);
        Read(e, "OverridePositionOffset", entry.OverridePositionOffset);
        ReadVector(e, "PositionOffset", entry.PositionOffset);
        Read(e, "OverrideRotation", entry.OverrideRotation);
        ReadVector(e, "Rotation", entry.Rotation);
        Read(e, "OverrideScale", entry.OverrideScale);
        Read(e, "Scale", entry.Scale);
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace

std::optional<ArsenalOverrideData> ArsenalOverrideSettings::TryGetOverrideBy(const std::string& name) const {
    for (const ArsenalOverrideData& entry : Overrides)
        if (entry.Name == name) return entry;
    return std::nullopt;
}

std::optional<ArsenalOverrideData> ArsenalOverrideSettings::TryGetGroupOverrideBy(
    const std::string& group) const {
    for (const ArsenalOverrideData& entry : GroupsOverrides)
        if (group.starts_with(entry.Name)) return entry;
    return std::nullopt;
}

void ArsenalOverrideSettings::ReadJson(const nlohmann::json& data) {
    if (data.contains("Overrides")) Overrides = ReadOverrides(data, "Overrides");
    if (data.contains("GroupsOverrides")) GroupsOverrides = ReadOverrides(data, "GroupsOverrides");
}

void ArsenalPreviewSettings::ReadJson(const nlohmann::json& data) {
    Read(data, "WeaponUpgradeErrorNotificationDelay", WeaponUpgradeErrorNotificationDelay);
    Read(data, "UpgradeProcessClampAngleCW", UpgradeProcessClampAngleCW);
    Read(data, "UpgradeProcessClampAngleCCW", UpgradeProcessClampAngleCCW);
    Read(data, "UpgradeProcessSmoothingAngleCW", UpgradeProcessSmoothingAngleCW);
    Read(data, "UpgradeProcessSmoothingAngleCCW", UpgradeProcessSmoothingAngleCCW);
    Read(data, "UpgradeProcessSmoothCurve", UpgradeProcessSmoothCurve);
    Read(data, "UpgradeProcessShiftTime", UpgradeProcessShiftTime);
    if (data.contains("Ease")) Ease = static_cast<engine::Ease>(data.at("Ease").get<int>());
    Read(data, "ReturnTime", ReturnTime);
    Read(data, "ReturnCurve", ReturnCurve);
    Read(data, "DelayBeforeRefresh", DelayBeforeRefresh);
    Read(data, "StopThreshold", StopThreshold);
    Read(data, "StoppingSmooth", StoppingSmooth);
    Read(data, "ForceMod", ForceMod);
    Read(data, "FastReturnTime", FastReturnTime);
    Read(data, "FastReturnCurve", FastReturnCurve);
    ReadVector(data, "UpgradeOffset", UpgradeOffset);
    ReadVector(data, "_UpgradeRotation", _UpgradeRotation);
    Read(data, "UpgradePreviewAngle", UpgradePreviewAngle);
    ReadVector(data, "BarrelOffset", BarrelOffset);
    ReadVector(data, "FlashlightOffset", FlashlightOffset);
    ReadVector(data, "LaserDesignatorOffset", LaserDesignatorOffset);
    ReadVector(data, "BulletOffset", BulletOffset);
    ReadVector(data, "MagazineOffset", MagazineOffset);
    ReadVector(data, "ScopeOffset", ScopeOffset);
    ReadVector(data, "RVGOffset", RVGOffset);
    ReadVector(data, "_referenceSize", _referenceSize);
    ReadVector(data, "_sizeFactors", _sizeFactors);
    ReadVector(data, "_relativeOffset", _relativeOffset);
    Read(data, "zVal", zVal);
    Read(data, "zValMinusCenter", zValMinusCenter);
    Read(data, "YDepend", YDepend);
    Read(data, "ZDepend", ZDepend);
    Read(data, "zValUpgradeProcess", zValUpgradeProcess);
    Read(data, "zValMinusCenterUpgradeProcess", zValMinusCenterUpgradeProcess);
    Read(data, "YDependUpgradeProcess", YDependUpgradeProcess);
    Read(data, "ZDependUpgradeProcess", ZDependUpgradeProcess);
}

}  // namespace fox::menu

/*
 * Holds plain settings data: a default framing, an upgrade offset and a list that pairs slot
 * indexes with framings, filled through the macro tables beside the fields.
 */
#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/settings/Settings.h"
#include "engine/math/Vector3.h"
#include "match-network/items/SettingsFields.h"
#include "menu/scene/CameraChangePositionSignal.h"

namespace fox::menu {

// The framing of a clicked body-part slot.
struct BodyPartSlotContainer {
    std::int32_t _slotIndex = 0;
    CameraPositionType _positionType = CameraPositionType::FullBody;
    // The framing is an enum, so its entry names ReadEnum as its reader; the integer index needs
    // none.
    FOX_SETTINGS_TABLE(BodyPartSlotContainer, FOX_SETTING(_slotIndex),
                       FOX_SETTING_WITH(_positionType, matchnet::json::ReadEnum<CameraPositionType>))
};

// The menu camera's framings ("Config/MenuCameraSettings").
class MenuCameraSettings final : public core::Settings {
    FOX_CLASS(MenuCameraSettings, "MainMenu.Camera.MenuCameraSettings", core::Settings)
public:
    CameraPositionType _Default = CameraPositionType::FullBody;
    engine::Vector3 _UpgradeOffset;
    // Nothing here keeps two entries from sharing a _slotIndex or puts them in order.
    std::vector<BodyPartSlotContainer> _BodyPartSlotSettings;

    FOX_SETTINGS(MenuCameraSettings, FOX_SETTING_WITH(_Default, matchnet::json::ReadEnum<CameraPositionType>),
                 FOX_SETTING(_UpgradeOffset), FOX_SETTING(_BodyPartSlotSettings))
};

}  // namespace fox::menu

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/common/settings/BotDataConfig.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/IViewData.h"

// The unit records that only the client keeps (none travels): what unit construction adds to a unit
// beside the records of the wire.
namespace fox::battle {

// Where the unit's root is, read from the scene on every call once the unit's scene object exists
// (zero and identity before).
class TransformData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(TransformData, "FG.Gameplay.Data.TransformData", rt::Object, shared::protocol::IData)
public:
    std::function<std::array<float, 3>()> Position = [] { return std::array<float, 3>{0, 0, 0}; };
    std::function<std::array<float, 4>()> Rotation = [] { return std::array<float, 4>{0, 0, 0, 1}; };
    engine::Ref<engine::Transform> Transform;
};

// The unit's bot configuration, chosen on the first read (a player's unit that is never driven by a
// bot never chooses).
class BotSelectedConfigData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(BotSelectedConfigData, "FG.Gameplay.Data.BotSelectedConfigData", rt::Object,
              shared::protocol::IData)
public:
    BotSelectedConfigData() = default;
    explicit BotSelectedConfigData(std::function<std::shared_ptr<BotDataConfig>()> choose)
        : _Choose(std::move(choose)) {}

    const std::shared_ptr<BotDataConfig>& Config() {
        if (!_Config && _Choose) _Config = _Choose();
        return _Config;
    }

private:
    std::function<std::shared_ptr<BotDataConfig>()> _Choose;
    std::shared_ptr<BotDataConfig> _Config;
};

// The items a bot chose to use (filled by the bot logic and the unit's consumable controllers).
class BotItems final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(BotItems, "FG.Gameplay.Data.BotItems", rt::Object, shared::protocol::IData)
public:
    // The first-aid kit's healing type + 1; 0 without a kit.
    enum class FAKKind : std::uint8_t { NoFAK = 0, General = 1, HP = 2, Armour = 3 };

    std::vector<std::int32_t> ItemIds;
    FAKKind FAKType = FAKKind::NoFAK;
    std::shared_ptr<rt::Object> FAKDescriptor;
    float FAKCooldown = 0;
    std::shared_ptr<rt::Object> GrenadeDescriptor;
    float GrenadeCooldown = 0;
};

// Whether the local player's side knows where the unit is, and whether the local player sees it
// itself (written by the visibility service every other frame).
class NewVisibilityData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(NewVisibilityData, "FG.Gameplay.Data.NewVisibilityData", rt::Object, shared::protocol::IData)
public:
    bool IsVisible = false;
    bool IsDirectVision = false;
};

// The unit's marker on the mini-map (filled by the mini-map service).
class MiniMapData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(MiniMapData, "FG.Gameplay.Data.MiniMapData", rt::Object, shared::protocol::IData)
public:
    bool IsShown = false;
};

// What the unit's scene object is to the data records: its root view.
class UnitViewData final : public rt::Object, public shared::protocol::IViewData {
    FOX_CLASS(UnitViewData, "FG.Gameplay.Data.UnitViewData", rt::Object, shared::protocol::IViewData)
public:
    explicit UnitViewData(engine::GameObject* root) : Root(root) {}
    engine::Ref<engine::GameObject> Root;
};

}  // namespace fox::battle

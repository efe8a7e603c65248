#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Dictionary.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/HitData.h"

// The player's saved layouts of the battle interface, kept in the settings storage under
// "UICustomizationRepository", and the melee hit record.
namespace fox::matchnet::protocol {

// An element's position as the engine's two-component vector travels: [x, y] as 32-bit floats.
struct UIElementPosition {
    FOX_STRUCT(UIElementPosition, "UIElementPosition")
public:
    float x = 0;
    float y = 0;
    // "(x, y)" with two decimals, as the engine prints a vector.
    std::string ToString() const;
    FOX_RECORD(UIElementPosition, FOX_KEY(0, x), FOX_KEY(1, y))
    friend bool operator==(const UIElementPosition&, const UIElementPosition&) = default;
};

class CustomizableUIElementData : public rt::Object {
    FOX_CLASS(CustomizableUIElementData, "CustomizableUIElementData", rt::Object)
public:
    UIElementPosition Position;
    float ScaleMultiplier = 0;
    float TransparencyMultiplier = 0;

    // "ElementData: Pos (x, y) Scale s Transparency t", for the log.
    std::string ToString() const override;

    FOX_RECORD(CustomizableUIElementData, FOX_KEY(0, Position), FOX_KEY(1, ScaleMultiplier),
               FOX_KEY(2, TransparencyMultiplier))
};

class UICustomizationLibrary : public rt::Object {
    FOX_CLASS(UICustomizationLibrary, "UICustomizationLibrary", rt::Object)
public:
    // Element name to its customisation.
    rt::Nullable<rt::Dictionary<std::string, std::shared_ptr<CustomizableUIElementData>>> CustomizationDatas;
    FOX_RECORD(UICustomizationLibrary, FOX_KEY(0, CustomizationDatas))
};

class CustomizationRepository : public rt::Object {
    FOX_CLASS(CustomizationRepository, "CustomizationRepository", rt::Object)
public:
    // Layout index to the layout.
    rt::Nullable<rt::Dictionary<std::int32_t, std::shared_ptr<UICustomizationLibrary>>> Repository;
    FOX_RECORD(CustomizationRepository, FOX_KEY(0, Repository))
};

class MeleeHitSignal : public rt::Object {
    FOX_CLASS(MeleeHitSignal, "MeleeHitSignal", rt::Object)
public:
    MeleeHitSignal() = default;
    MeleeHitSignal(std::uint8_t meleeData,
                   rt::Nullable<std::vector<std::shared_ptr<shared::protocol::HitData>>> hitData)
        : MeleeData(meleeData), HitData(std::move(hitData)) {}

    std::uint8_t MeleeData = 0;
    rt::Nullable<std::vector<std::shared_ptr<shared::protocol::HitData>>> HitData;
    FOX_RECORD(MeleeHitSignal, FOX_KEY(0, MeleeData), FOX_KEY(1, HitData))
};

}  // namespace fox::matchnet::protocol

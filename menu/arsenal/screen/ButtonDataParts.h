#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::menu {

// The parts of an item button's look beside ui::ActiveData and ui::TextData (ui/widgets/ViewExtensions.h):
// its caption's localization key and the prefix of its palette colour names ("Locked", "Normal").
class LocalizationKeyData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(LocalizationKeyData, "MainMenu.Arsenal.LocalizationKeyData", rt::Object,
              shared::protocol::IData)
public:
    LocalizationKeyData() = default;
    explicit LocalizationKeyData(std::string key) : LocalizationKey(std::move(key)) {}
    std::string LocalizationKey;
};
class ColorPrefixData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(ColorPrefixData, "MainMenu.Arsenal.ColorPrefixData", rt::Object, shared::protocol::IData)
public:
    ColorPrefixData() = default;
    explicit ColorPrefixData(std::string prefix) : ColorPrefix(std::move(prefix)) {}
    std::string ColorPrefix;
};

// Whether a text view is shown (a plain value, not a record of a composite).
struct TextViewData {
    bool IsActive = false;
};

// Which stat comparison a stats widget shows.
enum class StatState : std::int32_t {
    Default = 0,
    UpgradeProcess = 1,
    Upgraded = 2,
    Sets = 3,
};
class StatDeltaData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(StatDeltaData, "MainMenu.Arsenal.StatDeltaData", rt::Object, shared::protocol::IData)
public:
    StatDeltaData() = default;
    explicit StatDeltaData(menu::StatState state) : StatState(state) {}
    menu::StatState StatState = menu::StatState::Default;
};

}  // namespace fox::menu

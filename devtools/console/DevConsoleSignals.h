#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "battle/common/signals/DevConsoleSignals.h"
#include "core/signals/ISignal.h"
#include "menu/rewards/PromoSignals.h"
#include "menu/rewards/RewardSignals.h"
#include "menu/shop/ConsumableBuySignals.h"
#include "rendering/graphics/GraphicsSignals.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ConsoleCommandAttribute.h"

// The developer console's own signals and the commands it offers whose handlers come with their
// owners (the developer-mode gate, the battle cheats, the menu's features).
namespace fox::devtools {

// Runs a line as if typed; declared below the menu, whose promo codes send developer lines.
using battle::DevConsoleSendSignal;

// Opens the console.
struct EnableDevModeSignal {
    FOX_STRUCT(EnableDevModeSignal, "Common.Features.DevGameConsole.EnableDevModeSignal")
};

// Prints the command names.
class ShowHelpSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(ShowHelpSignal, "Common.Features.DevGameConsole.ShowHelpSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"help", "?"};
};

// Closes the console; the developer-mode gate forgets its stored state.
class DisableDevSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DisableDevSignal, "Common.Features.DevGameConsole.DisableDevSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"nodev"};
};

// Sets the game setting "DevEnabled" (an on/off word).
class DevActivitySignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevActivitySignal, "Common.Features.DevGameConsole.DevActivitySignal", rt::Object,
              core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"dev"};
    explicit DevActivitySignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

// Sets both currency amounts of the wallet.
class DevChangeCurrencyAmountSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevChangeCurrencyAmountSignal, "Common.Features.DevGameConsole.DevChangeCurrencyAmountSignal",
              rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"setcash", "cash"};
    DevChangeCurrencyAmountSignal(std::int32_t soft, std::int32_t hard) : Soft(soft), Hard(hard) {}
    std::int32_t Soft = 0;
    std::int32_t Hard = 0;
};

// Runs "bots_agressive 0", "bots_active 0" and "4ever".
class Sequence1DevSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(Sequence1DevSignal, "Common.Features.DevGameConsole.Sequence1DevSignal", rt::Object,
              core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"b_all"};
};

// Asks the match server to end the match now.
class DevForceEndGameSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevForceEndGameSignal, "Common.Features.DevGameConsole.DevForceEndGameSignal", rt::Object,
              core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"end_game"};
};

// Asks the match server for a new match length.
class DevChangeGameLengthSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevChangeGameLengthSignal, "Common.Features.DevGameConsole.DevChangeGameLengthSignal",
              rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"newGT", "newgt"};
    explicit DevChangeGameLengthSignal(std::int32_t val) : NewGameLength(val) {}
    std::int32_t NewGameLength = 0;
};

// Asks the match server for unlimited consumables.
class DevInfiniteConsSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevInfiniteConsSignal, "Common.Features.DevGameConsole.DevInfiniteConsSignal", rt::Object,
              core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"fullPockets"};
};

// Starts the shot-timing report of a unit.
class ShootReportSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(ShootReportSignal, "Common.Features.DevGameConsole.ShootReportSignal", rt::Object,
              core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"shootReport"};
    explicit ShootReportSignal(std::int32_t id) : Id(id) {}
    std::int32_t Id = 0;
};

// Changes by 99 the count of every item whose group name holds the key.
class DevGiveGroupSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevGiveGroupSignal, "Common.Features.DevGameConsole.DevGiveGroupSignal", rt::Object,
              core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"give_group"};
    explicit DevGiveGroupSignal(std::string groupKey) : GroupKey(std::move(groupKey)) {}
    std::string GroupKey;
};

// Changes by 99 the count of every set item without an item reference.
class DevGiveSetsSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevGiveSetsSignal, "Common.Features.DevGameConsole.DevGiveSetsSignal", rt::Object,
              core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"give_sets"};
};

// The graphics service hears it.
using rendering::DevSetShaderLodSignal;

// Nested in the developer service in its first form. Unlocks ("on") or locks ("off") analytics.
class AnalyticsActivitySignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(AnalyticsActivitySignal, "GamePlay.DevMode.AnalyticsActivitySignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"anal"};
    explicit AnalyticsActivitySignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

// Prints whether analytics are locked.
class AnalyticsStateDevSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(AnalyticsStateDevSignal, "GamePlay.DevMode.AnalyticsStateDevSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"anal_state"};
};

// The new-upgrade badges' signal is the menu's (menu/rewards/RewardSignals.h).
using menu::NewUpgradeForUnlockSignal;

// Nothing handles it.
class ChangeMVISignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(ChangeMVISignal, "ChangeMVISignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"mvi"};
    explicit ChangeMVISignal(float value) : Value(value) {}
    float Value = 0.0f;
};

// Prints the player's statistics.
class DevStatisticSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevStatisticSignal, "DevStatisticSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"statistic"};
};

// Runs a promo code; the menu's promo code service answers it.
using menu::PromocodeSignal;

// The contract slots' console lines; declared below the menu, whose contract service answers them.
using battle::ClearContractDevSignal;
using battle::DevContractSignal;

// The consumable purchase window's console lines; the menu's consumable buy service answers them.
using menu::ConsumableShowTestBuySignal;
using menu::OpenConsumableBuyWindowSignal;

// Prints the current challenges; declared below the menu, whose challenges service answers it.
using battle::DevChallengeSignal;

// Discards the changes to the battle interface layout.
class DiscardHudDevSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DiscardHudDevSignal, "DiscardHudDevSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"discard_hud"};
};

}  // namespace fox::devtools

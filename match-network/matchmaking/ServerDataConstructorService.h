/*
 * Offers one set of getters for both kinds of client, where the isBot flag selects the profile or
 * the generated data. Loading creates the unit and bot loadouts, and the getters that build
 * inventories or expose grouped definitions depend on them. The random source, the matchmaking
 * settings and the avatar count can be replaced from outside, and they affect only the bots
 * created afterwards.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/contexts/CoreContextService.h"
#include "core/data/IDataProvider.h"
#include "core/di/DependencyTable.h"
#include "match-network/items/ClientDataUtils.h"
#include "match-network/items/ItemConfigs.h"
#include "match-network/items/ItemsService.h"
#include "match-network/protocol/data/UnitServerData.h"
#include "match-network/protocol/loadout/BotLoadout.h"
#include "match-network/protocol/loadout/UnitLoadout.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "runtime/Dictionary.h"
#include "runtime/Object.h"
#include "runtime/Random.h"
#include "shared-logic/data/ConsumableEquipmentMapData.h"
#include "shared-logic/data/ExperienceData.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::matchnet {

// The developer console's request to build every bot level's inventory once.
struct TestBotEquipSignal {
    // Carries no data, since the handler itself fixes the range of levels.
    FOX_STRUCT(TestBotEquipSignal, "TestBotEquipSignal")
};

using loadout::ComplexInventory;
using ComplexEquipmentMapData = loadout::EquipmentMaps;

// The per-client records the match server needs: the player's from the profile, a bot's from the
// item definitions for its level.
class ServerDataConstructorService final : public core::CoreContextService {
    FOX_CLASS(ServerDataConstructorService, "ServerDataConstructorService", core::CoreContextService)
    FOX_DEPENDENCIES(ServerDataConstructorService, FOX_DEPENDENCY(_SharedLogic), FOX_DEPENDENCY(_Definitions),
                     FOX_DEPENDENCY(_ItemsService), FOX_DEPENDENCY(_ItemConfigsService))

public:
    // Repeats the bot loadout's group list under this class, so the two cannot drift apart.
    static constexpr std::array<const char*, 10> Groups = loadout::BotLoadout::Groups;

    // Needs the items service and throws std::logic_error without it.
    void Load() override;

    std::string GetNickName(bool isBot);
    std::string GetPlayerId(bool isBot);
    std::int32_t GetAvatarIndex(bool isBot);
    // A bot gets a new object on each call, while the player's calls return the same one again.
    std::shared_ptr<shared::protocol::ExperienceData> GetExperienceData(bool isBot, std::int32_t botLevel);
    std::shared_ptr<matchnet::match::UnitServerData> GetUnitServerData(const std::string& unitId, bool isBot,
                                                                       std::int32_t botLevel);
    ComplexInventory GetBotInventory(std::int32_t botLevel);
    // The hit points, armour and consumable capacities of every equipment set of an inventory.
    ComplexEquipmentMapData GetComplexEquipmentMapData(const shared::protocol::Inventory& inventory) const;

    // Valid only after Load, which creates _Bots; the reference belongs to that loadout and ends
    // with it.
    const rt::Dictionary<std::string, loadout::GroupedDefs>& GroupedDefinitions() const {
        return _Bots->GroupedDefinitions();
    }
    std::int32_t LevelCount() const;
    // Returns a reference to the stored settings, so a later SetMatchmakingSettings shows through
    // it.
    const matchmaker::MatchmakingSettings& MatchmakingSettings() const { return _MatchmakingSettings; }
    void SetMatchmakingSettings(const matchmaker::MatchmakingSettings& settings) {
        _MatchmakingSettings = settings;
    }
    // Every draw (nicknames, avatars, experience, items) comes from this source.
    void SetRandom(std::shared_ptr<rt::Random> random) { _Random = std::move(random); }
    // Do not keep this reference across SetRandom, which may release the generator it points to.
    rt::Random& Random() { return *_Random; }
    // Load counts the avatars again, so a value set before it is overwritten.
    void SetAvailableAvatarsCount(std::int32_t count) { _AvailableAvatarsCount = count; }

private:
    void OnTestBotEquip();
    std::shared_ptr<shared::Definitions> Defs() const;
    ComplexInventory GetPlayerInventory();

    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    // Asked again on each use instead of being cached, so the getters read the data the provider
    // holds at that moment.
    std::shared_ptr<core::IDataProvider<shared::Definitions>> _Definitions;
    std::shared_ptr<ItemsService> _ItemsService;
    std::shared_ptr<ItemConfigsService> _ItemConfigsService;
    // The loadouts of the player's unit and of bots, over the items service's definitions.
    std::shared_ptr<loadout::UnitLoadout> _Units;
    std::shared_ptr<loadout::BotLoadout> _Bots;
    matchmaker::MatchmakingSettings _MatchmakingSettings;
    std::int32_t _AvailableAvatarsCount = 0;
    // Maps a level to the experience at which it starts, the lower bound of a bot's draw.
    rt::Dictionary<std::int32_t, std::int32_t> _LevelExperienceMap;
    bool level_map_built_ = false;
    // Allocated up front, so the player's experience is never null, even without the module.
    std::shared_ptr<shared::protocol::ExperienceData> player_experience_ =
        std::make_shared<shared::protocol::ExperienceData>();
    std::shared_ptr<rt::Random> _Random = std::make_shared<rt::Random>();
};

}  // namespace fox::matchnet

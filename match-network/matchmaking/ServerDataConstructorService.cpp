/*
 * Produces the records that describe one client to the match server, with a flag choosing between
 * the player's profile and a generated bot. Load must come first, because it builds the two
 * loadouts that turn inventories into units. Bot values are drawn from one shared random source,
 * so the order of calls decides which client gets which draw. Missing data is treated unevenly:
 * the player's name, id and avatar fall back to empty or zero, while a missing player inventory or
 * missing bot tables throw.
 */
#include "match-network/matchmaking/ServerDataConstructorService.h"

#include <optional>
#include <stdexcept>

#include "core/logging/ConsoleLog.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "match-network/items/DataActivators.h"
#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "match-network/protocol/items/DefinitionExtensions.h"
#include "runtime/Guid.h"
#include "runtime/Json.h"
#include "shared-logic/definitions/records/ItemGamePlayDef.h"
#include "shared-logic/modules/account/AccountInfoModule.h"
#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/modules/inventory/InventoryModule.h"

namespace fox::matchnet {

namespace {

// The avatars the player can pick, as the resource's id list says.
std::int32_t CountAvatars() {
    auto* asset = engine::Resources::Load<engine::TextAsset>("Avatars/AvatarsIds");
    if (!asset) return 0;
    // Parsing runs with exceptions off; malformed text gives a discarded value, which is not an
    // array and so counts as 0 avatars.
    auto ids = nlohmann::json::parse(asset->text(), nullptr, false);
    return ids.is_array() ? static_cast<std::int32_t>(ids.size()) : 0;
}

}  // namespace

void ServerDataConstructorService::Load() {
    if (_SignalBus)
        _SignalBus->Subscribe<TestBotEquipSignal>([this](const TestBotEquipSignal&) { OnTestBotEquip(); },
                                                  this);
    if (!_ItemsService)
        throw std::logic_error("ServerDataConstructorService loaded without the items service");
    // Both loadouts share this one source, so the player's unit and the bots are built from the
    // same definitions.
    auto source = std::make_shared<loadout::LoadoutSource>();
    source->Definitions = _ItemsService->Definitions();
    source->Wrapper = _ItemsService->DefinitionsWrapper();
    // Captures its own shared pointer to the config service instead of this object, so the
    // function does not depend on this service's lifetime.
    source->ItemConfigs = [configs = _ItemConfigsService](const std::string& id) {
        return configs ? configs->GetItemConfigs(id) : nullptr;
    };
    // An empty result marks a definition that has no activator, which keeps it apart from every
    // real kind.
    source->KindOf = [](const shared::ItemGamePlayDef& def) -> std::optional<loadout::GamePlayKind> {
        const DataActivator* activator = DataActivator::Of(def);
        if (!activator) return std::nullopt;
        return activator->Kind();
    };
    _Units = std::make_shared<loadout::UnitLoadout>(source);
    _Bots = std::make_shared<loadout::BotLoadout>(source);
    _AvailableAvatarsCount = CountAvatars();
}

// Returns null without a provider, so callers check the result before reading a table.
std::shared_ptr<shared::Definitions> ServerDataConstructorService::Defs() const {
    return _Definitions ? _Definitions->Data() : nullptr;
}

std::int32_t ServerDataConstructorService::LevelCount() const {
    const auto defs = Defs();
    return defs && defs->PlayerLevelsDefs ? static_cast<std::int32_t>(defs->PlayerLevelsDefs->size()) : 0;
}

std::string ServerDataConstructorService::GetNickName(bool isBot) {
    if (!isBot) {
        auto account = _SharedLogic ? _SharedLogic->GetModule<shared::AccountInfoModule>() : nullptr;
        return account ? account->Username().ValueOr(std::string()) : std::string();
    }
    const auto defs = Defs();
    const auto names = defs ? defs->BotNicknamesDefs : nullptr;
    if (!names || names->empty()) throw std::out_of_range("No bot nicknames");
    // The upper bound has to be exclusive here: with 3 names the valid indexes are 0 to 2.
    const auto& entry =
        names->at(static_cast<size_t>(_Random->Next(0, static_cast<std::int32_t>(names->size()))));
    return entry ? entry->Nickname.ValueOr(std::string()) : std::string();
}

std::string ServerDataConstructorService::GetPlayerId(bool isBot) {
    if (isBot) return rt::Guid::NewGuid().ToString();
    return _SharedLogic ? _SharedLogic->PlayerId().ToString() : std::string();
}

std::int32_t ServerDataConstructorService::GetAvatarIndex(bool isBot) {
    // The clamp keeps the range from turning negative when a negative count has been set.
    if (isBot) return _Random->Next(0, std::max(0, _AvailableAvatarsCount));
    auto account = _SharedLogic ? _SharedLogic->GetModule<shared::AccountInfoModule>() : nullptr;
    return account ? account->AvatarId() : 0;
}

std::shared_ptr<shared::protocol::ExperienceData> ServerDataConstructorService::GetExperienceData(
    bool isBot, std::int32_t botLevel) {
    if (!isBot) {
        if (auto experience = _SharedLogic ? _SharedLogic->GetModule<shared::ExperienceModule>() : nullptr) {
            // Refreshes one shared object in place, so a caller still holding the pointer from an
            // earlier call sees the new numbers too. Without the experience module the last known
            // values are returned.
            player_experience_->Experience = experience->Experience();
            player_experience_->Level = experience->Level();
            player_experience_->NextLevelExperience = experience->NextLevelExperience();
            player_experience_->PreviousLevelExperience = experience->PreviousLevelExperience();
        }
        return player_experience_;
    }
    const auto defs = Defs();
    const auto levels = defs ? defs->PlayerLevelsDefs : nullptr;
    if (!levels || levels->empty()) throw std::out_of_range("No player level definitions");
    // Built on the first bot request and kept, so later changes to the level table do not reach
    // it. Null entries are skipped, and a repeated level keeps its last entry.
    if (!level_map_built_) {
        for (const auto& def : *levels)
            if (def) _LevelExperienceMap[def->Level] = def->Experience;
        level_map_built_ = true;
    }
    const std::int32_t count = static_cast<std::int32_t>(levels->size());
    const std::int32_t last = levels->back() ? levels->back()->Experience : 0;
    std::int32_t upper = 0;
    std::int32_t next = 0;
    // With levels 1, 2 and 3 starting at 0, 100 and 250, a level 1 bot draws from 0 up to 100 and
    // its next threshold is 100. The lookups by level need levels numbered from 1 to the count
    // without gaps.
    if (botLevel < count) {
        upper = next = _LevelExperienceMap.at(botLevel + 1);
    } else {
        // The top level has no successor, so twice the last threshold bounds the draw: in a table
        // ending at 250, a level 3 bot draws from 250 up to 500 and its next threshold stays 250.
        upper = 2 * last;
        next = last;
    }
    auto data = std::make_shared<shared::protocol::ExperienceData>();
    data->Experience = _Random->Next(_LevelExperienceMap.at(botLevel), upper);
    data->Level = botLevel;
    data->NextLevelExperience = next;
    return data;
}

std::shared_ptr<matchnet::match::UnitServerData> ServerDataConstructorService::GetUnitServerData(
    const std::string& unitId, bool isBot, std::int32_t botLevel) {
    // For the id 42 a bot's unit becomes UNIT_BOT_42 and the player's UNIT_42. The level matters
    // only for the bot.
    return loadout::UnitLoadout::ToUnit(isBot ? GetBotInventory(botLevel) : GetPlayerInventory(),
                                        std::string("UNIT_") + (isBot ? "BOT_" : "") + unitId);
}

ComplexInventory ServerDataConstructorService::GetBotInventory(std::int32_t botLevel) {
    // Static, so there is a lasting empty object to refer to when no definitions are available.
    static const shared::Definitions none;
    const auto defs = Defs();
    return _Bots->Build(botLevel, _MatchmakingSettings.ItemCap, defs ? *defs : none, *_Random);
}

ComplexInventory ServerDataConstructorService::GetPlayerInventory() {
    auto module = _SharedLogic ? _SharedLogic->GetModule<shared::InventoryModule>() : nullptr;
    auto profile = module ? module->Inventory() : nullptr;
    // A missing module and a missing profile both end here, so the player is never given an empty
    // loadout silently.
    if (!profile) throw matchnet::protocol::DefinitionsCastException("inventory is null!");
    return _Units->Player(*profile);
}

ComplexEquipmentMapData ServerDataConstructorService::GetComplexEquipmentMapData(
    const shared::protocol::Inventory& inventory) const {
    return loadout::EquipmentMaps::Of(inventory);
}

void ServerDataConstructorService::OnTestBotEquip() {
    // The inventories are discarded, but each build draws from the shared random source, so
    // running this shifts the draws that follow.
    for (std::int32_t level = 1; level <= 50; ++level) GetBotInventory(level);
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::ServerDataConstructorService)
FOX_TYPE(fox::matchnet::TestBotEquipSignal)

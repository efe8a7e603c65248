/*
 * Builds a complete ten-client match on the device and registers it, so that no matchmaker is
 * needed. Run checks its two required services, creates the match data, then derives the client
 * record from the first entry of the client list. The player must therefore stay at index 0.
 * Subclasses decide only the map.
 */
#include "match-network/matchmaking/OfflineMatchDataConstructorTask.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "runtime/Guid.h"

namespace fox::matchnet {

ClientList OfflineMatchDataConstructorTask::MakeClientList(ServerDataConstructorService& constructor,
                                                           float playerFactor) {
    ClientList clients;
    for (int i = 0; i < 10; ++i) {
        const bool isBot = i != 0;
        auto client = std::make_shared<matchnet::match::ClientData>();
        client->ClientId = constructor.GetPlayerId(isBot);
        client->FirstExperienceFactor = isBot ? 1.0f : playerFactor;
        client->AvatarId = constructor.GetAvatarIndex(isBot);
        // Level 1 applies to the bots; for the player the argument is ignored and the profile's
        // experience is used.
        client->Experience = constructor.GetExperienceData(isBot, 1);
        client->Nickname = constructor.GetNickName(isBot);
        // Reads ClientId back, so the id must be assigned before this step.
        client->UnitDatas = std::vector<std::shared_ptr<matchnet::match::UnitServerData>>{
            constructor.GetUnitServerData(client->ClientId.ValueOr(std::string()), isBot, 1)};
        client->Score = 0;
        client->DriverType = isBot ? shared::protocol::DriverType::Bot : shared::protocol::DriverType::User;
        // Indexes 1, 3, 5, 7 and 9 give team 0 and indexes 0, 2, 4, 6 and 8 give team 1, so each
        // team has five clients.
        client->TeamIndex = i % 2 == 1 ? 0 : 1;
        clients.push_back(client);
    }
    // Runs after the loop because balancing works on the complete list, with teams and starting
    // factors already set.
    ClientDataExtension::BalanceFirstExperienceFactor(clients);
    return clients;
}

void OfflineMatchDataConstructorTask::Run() {
    if (!_ServerDataConstructorService || !_Container)
        return Fail(
            std::logic_error(GetType().FullName() + " needs the server data constructor and a container"));
    const float factor = _FirstExperienceService ? _FirstExperienceService->GetFirstExperienceFactor() : 1.0f;
    auto match = std::make_shared<matchnet::match::MatchData>();
    match->ClientsData = MakeClientList(*_ServerDataConstructorService, factor);
    match->BattleId = rt::Guid::NewGuid().ToString();
    match->GameMapIndex = MapIndex();
    match->GameModeIndex = 2;
    _MatchData = match;
    _Container->RegisterInstance(_MatchData);
    const auto& player = match->ClientsData->front();
    _ClientData = std::make_shared<matchmaker::ClientMatchData>(player->ClientId.ValueOr(std::string()),
                                                                rt::Guid::NewGuid().ToString(), true, true);
    _Container->RegisterInstance(_ClientData);
    Complete();
}

std::uint8_t FakeMatchDataConstructorTask::MapIndex() const {
    const std::string name = engine::SceneManager::GetActiveScene().name();
    // A missing scene map and a scene name without a type both end in map index 0.
    auto type = _SceneTypeAccordingMap ? _SceneTypeAccordingMap->GetSceneTypeByName(name) : std::nullopt;
    return type.value_or(0);
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::FakeMatchDataConstructorTask)
FOX_TYPE(fox::matchnet::OfflineMatchDataConstructorTask)
FOX_TYPE(fox::matchnet::TutorialMatchDataConstructorTask)

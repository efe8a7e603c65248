/*
 * Keeps one brain per bot unit id, and apart from it a list of the ids that think on this client.
 * Creation and driver changes feed both, a master change decides again which ids belong on the
 * list, and the frame tick runs just the brains listed. A unit that stops being bot-driven leaves
 * the list but keeps its brain in the table until Clear or a new creation under the same id.
 */
#include "battle/bots/director/BotRoster.h"

#include <algorithm>

namespace fox::battle::ai {

bool BotRoster::IsBot(const BotControlDataGroup& data) {
    return data.DriverData && data.DriverData->DriverType == shared::protocol::DriverType::Bot;
}

bool BotRoster::IsLocal(const BotControlDataGroup& data) {
    return data.LocalData && data.LocalData->_IsLocal && data.LocalData->IsLocal();
}

// Returns false for an id already listed, so repeated events can't make a bot think twice in one
// frame.
bool BotRoster::AddActive(std::int32_t id) {
    if (std::find(_ActiveBots.begin(), _ActiveBots.end(), id) != _ActiveBots.end()) return false;
    _ActiveBots.push_back(id);
    return true;
}

void BotRoster::RemoveActive(std::int32_t id) {
    _ActiveBots.erase(std::remove(_ActiveBots.begin(), _ActiveBots.end(), id), _ActiveBots.end());
}

std::shared_ptr<BotBrainController> BotRoster::Brain(std::int32_t id) const {
    auto it = _Brains.find(id);
    return it == _Brains.end() ? nullptr : it->second;
}

void BotRoster::OnCreated(const std::shared_ptr<BotControlDataGroup>& data,
                          std::shared_ptr<BotBrainController> brain) {
    if (!data || !data->IdData || !IsBot(*data)) return;
    const std::int32_t id = data->IdData->Id;
    // A brain handed in wins over the factory; with neither, the unit stays unregistered.
    if (!brain && _Factory) brain = _Factory(data);
    if (!brain) return;
    brain->Init();
    _Brains[id] = brain;
    if (IsLocal(*data)) AddActive(id);
}

void BotRoster::OnDriverChanged(const std::shared_ptr<BotControlDataGroup>& data) {
    if (!data || !data->IdData) return;
    const std::int32_t id = data->IdData->Id;
    auto brain = Brain(id);
    if (IsBot(*data)) {
        // A unit returning to bot control reuses its stored brain, with no second Init.
        if (!brain && _Factory) {
            brain = _Factory(data);
            if (!brain) return;
            brain->Init();
            _Brains[id] = brain;
        }
        if (IsLocal(*data) && AddActive(id) && _Log)
            _Log("on driver changed, new active bot added, id: " + std::to_string(id));
    } else if (brain) {
        RemoveActive(id);
        if (data->BotData) data->BotData->RunAllowed = true;
        brain->ResetBot();
    }
}

void BotRoster::OnMasterChanged() {
    for (const auto& [id, brain] : _Brains) {
        // Without data neither driver nor locality can be judged, so the id's listing stays as it
        // was.
        if (!brain->Data) continue;
        if (IsBot(*brain->Data) && IsLocal(*brain->Data))
            AddActive(id);
        else
            RemoveActive(id);
        brain->ResetBot();
    }
}

void BotRoster::Clear() {
    _Brains.clear();
    _ActiveBots.clear();
}

void BotRoster::Tick(float deltaTime) {
    for (const std::int32_t id : _ActiveBots)
        if (auto brain = Brain(id)) brain->Tick(deltaTime);
}

}  // namespace fox::battle::ai

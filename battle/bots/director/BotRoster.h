#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/bots/brain/BotBrainController.h"

namespace fox::battle::ai {

// The director's brains: one per bot unit, and the list of the bots this client runs (local bots),
// each id at most once whatever the order of creations, driver changes and master changes.
class BotRoster {
public:
    using BrainFactory =
        std::function<std::shared_ptr<BotBrainController>(const std::shared_ptr<BotControlDataGroup>&)>;
    using Log = std::function<void(const std::string&)>;

    BotRoster(BrainFactory factory, Log log) : _Factory(std::move(factory)), _Log(std::move(log)) {}

    // With `brain` given, that brain rather than the factory's.
    void OnCreated(const std::shared_ptr<BotControlDataGroup>& data,
                   std::shared_ptr<BotBrainController> brain = nullptr);
    void OnDriverChanged(const std::shared_ptr<BotControlDataGroup>& data);
    // Every brain's bot joins or leaves the active list by its locality now; every brain starts over.
    void OnMasterChanged();
    // The match is over: no brain is kept.
    void Clear();
    // One think step of every active bot, in the order they became active.
    void Tick(float deltaTime);

    const std::vector<std::int32_t>& ActiveBots() const { return _ActiveBots; }
    std::shared_ptr<BotBrainController> Brain(std::int32_t id) const;
    // Every brain by unit id, in id order (that is slot order).
    const std::map<std::int32_t, std::shared_ptr<BotBrainController>>& Brains() const { return _Brains; }

private:
    static bool IsBot(const BotControlDataGroup& data);
    static bool IsLocal(const BotControlDataGroup& data);
    bool AddActive(std::int32_t id);
    void RemoveActive(std::int32_t id);

    BrainFactory _Factory;
    Log _Log;
    std::map<std::int32_t, std::shared_ptr<BotBrainController>> _Brains;
    std::vector<std::int32_t> _ActiveBots;
};

}  // namespace fox::battle::ai

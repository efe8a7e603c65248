#pragma once

#include <memory>

#include "core/contexts/GameContextService.h"
#include "core/frame/ICoroutineExecutor.h"
#include "match-network/protocol/signals/GrenadeExplodeNetworkSignal.h"
#include "match-network/protocol/signals/GrenadeHitNetworkSignal.h"
#include "match-network/protocol/signals/MeleeNetworkSignal.h"
#include "match-network/protocol/signals/ShootNetworkSignal.h"

namespace fox::battle::network {

// Turns the attacks that arrive from the match server into the battle's presentation signals. A
// shot's three are spread over three frames: the effect at once, the aim assist's notice in the next
// frame, the shooter's animation in the one after.
class SignalInterpreterContextService final : public core::GameContextService {
    FOX_CLASS(SignalInterpreterContextService, "SignalInterpreterContextService", core::GameContextService)
    FOX_DEPENDENCIES(SignalInterpreterContextService, FOX_DEPENDENCY(_CoroutineExecutor))

public:
    SignalInterpreterContextService() = default;

    void Load() override;

    void OnShoot(const matchnet::protocol::ShootNetworkSignal& signal);
    void OnMelee(const matchnet::protocol::MeleeNetworkSignal& signal);
    void OnGrenadeHit(const matchnet::protocol::GrenadeHitNetworkSignal& signal);
    void OnGrenadeExplode(const matchnet::protocol::GrenadeExplodeNetworkSignal& signal);

private:
    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;
};

}  // namespace fox::battle::network

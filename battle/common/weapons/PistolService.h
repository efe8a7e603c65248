#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/contexts/GameContextService.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle::weapons {

// Whether the local player holds the additional weapon (the pistol) rather than a main gun.
class PistolService final : public core::GameContextService {
    FOX_CLASS(PistolService, "Gameplay.Features.Pistol.PistolService", core::GameContextService)
public:
    PistolService() = default;

    void Load() override;
    void Unload() override;

    bool IsPistolActive() const { return _IsPistolActive; }

private:
    std::optional<std::int32_t> _UserId;
    bool _IsPistolActive = false;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::battle::weapons

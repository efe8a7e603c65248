#pragma once

#include <memory>
#include <optional>
#include <string>

#include "battle/common/signals/ConsumableSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/GrenadeSignals.h"
#include "battle/common/signals/InterpretedSignals.h"
#include "core/contexts/SignalListenerController.h"
#include "engine/math/Vector3.h"

namespace fox::services::audio {

// The world's sounds of explosions, bullet and knife hits, grenades, aid kits and broken armour:
// each gameplay signal on the inner bus is answered on the outer one with a sound at its place.
class EnvironmentSoundController final : public core::SignalListenerController {
public:
    EnvironmentSoundController(std::shared_ptr<core::Context> context,
                               std::shared_ptr<core::SignalBus> signalBus);

    // The sound of a surface kind (ui::SurfaceType's values) hit by a bullet, a knife or a bouncing
    // grenade; empty: none.
    static std::string BulletHitSound(std::optional<std::uint8_t> surface);
    static std::string KnifeHitSound(std::optional<std::uint8_t> surface);
    static std::string GrenadeHitSound(std::optional<std::uint8_t> surface);

    void Dispose() override;

private:
    void Send(const std::string& id, const engine::Vector3& position);
    void SendAtView(const char* id, const std::shared_ptr<shared::protocol::ViewData>& view);
    void SendHits(const battle::network::HitList& hits, std::string (*sound)(std::optional<std::uint8_t>));
};

}  // namespace fox::services::audio

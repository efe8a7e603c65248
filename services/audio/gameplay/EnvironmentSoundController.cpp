/*
 * Turns battle signals from the inner bus into PlayEnvSoundSignal requests on the outer bus. The
 * constructor makes the subscriptions, and their handlers find a sound id and a world position,
 * either from the signal itself, from a unit's root or from a list of hits. These paths all end in
 * Send, which drops empty ids, so a sound table can answer "no sound" with an empty string.
 * Dispose ends the subscriptions, whose handlers hold a plain pointer to the controller.
 */
#include "services/audio/gameplay/EnvironmentSoundController.h"

#include <utility>

#include "battle/common/movement/MovementUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "services/audio/gameplay/GameplaySoundSignals.h"
#include "ui/markers/SceneMarkerViews.h"

namespace fox::services::audio {

namespace {

using ui::SurfaceType;

// The four kinds every hit table shares: flesh, metal, wood and the hard ground.
std::string EnvironmentHitSound(std::optional<std::uint8_t> surface, const char* prefix, const char* none) {
    // A missing surface and SurfaceType::None both give the caller's none text, while a kind
    // outside the table gives an empty id. For a knife, None gives "Knife_Hit_Miss" but an
    // unlisted kind stays silent.
    if (!surface) return none;
    switch (static_cast<SurfaceType>(*surface)) {
        case SurfaceType::None: return none;
        case SurfaceType::Flesh:
        case SurfaceType::HeadShot: return std::string(prefix) + "Body";
        case SurfaceType::Metal: return std::string(prefix) + "Metal";
        case SurfaceType::Wood: return std::string(prefix) + "Wood";
        case SurfaceType::Stone:
        case SurfaceType::Sand: return std::string(prefix) + "Concrete";
        default: return {};
    }
}

}  // namespace

EnvironmentSoundController::EnvironmentSoundController(std::shared_ptr<core::Context> context,
                                                       std::shared_ptr<core::SignalBus> signalBus)
    : SignalListenerController(std::move(context), std::move(signalBus)) {
    // Each subscription passes this as its owner, the same key that Dispose hands to
    // UnSubscribeFromAll; one added without it would not be found there.
    auto& inner = *InnerSignalBus;
    inner.Subscribe<battle::consumables::ConstructGrenadeDamageAtPointSignal>(
        [this](const battle::consumables::ConstructGrenadeDamageAtPointSignal& s) {
            Send("Grenade_Explosion", s.Position);
        },
        this);
    inner.Subscribe<battle::network::GunshotVfxSignal>(
        [this](const battle::network::GunshotVfxSignal& s) { SendHits(s.HitData, &BulletHitSound); }, this);
    inner.Subscribe<battle::network::MeleeVfxSignal>(
        [this](const battle::network::MeleeVfxSignal& s) { SendHits(s.HitData, &KnifeHitSound); }, this);
    inner.Subscribe<battle::consumables::GrenadeGetSignal>(
        [this](const battle::consumables::GrenadeGetSignal& s) { SendAtView("Grenade_Get", s.ViewData); },
        this);
    inner.Subscribe<battle::consumables::GrenadeHitSignal>(
        [this](const battle::consumables::GrenadeHitSignal& s) { Send(GrenadeHitSound(s.Surface), s.Pos); },
        this);
    inner.Subscribe<battle::consumables::GrenadeThrowSignal>(
        [this](const battle::consumables::GrenadeThrowSignal& s) { SendAtView("Grenade_Throw", s.ViewData); },
        this);
    inner.Subscribe<battle::consumables::AidKitUseSignal>(
        [this](const battle::consumables::AidKitUseSignal& s) { SendAtView("AidKit_Use", s.ViewData); },
        this);
    inner.Subscribe<battle::consumables::AidKitTickSignal>(
        [this](const battle::consumables::AidKitTickSignal& s) { SendAtView("AidKit_Tick", s.ViewData); },
        this);
    // This signal arrives as a shared pointer, unlike the ones above, so it is tested before its
    // view is read.
    inner.Subscribe<battle::UnitArmorDestroyedSignal>(
        [this](const std::shared_ptr<battle::UnitArmorDestroyedSignal>& s) {
            if (s) SendAtView("Unit_ArmorDestroyed", s->ViewData);
        },
        this);
}

std::string EnvironmentSoundController::BulletHitSound(std::optional<std::uint8_t> surface) {
    return EnvironmentHitSound(surface, "Bullet_Hit_", "");
}

std::string EnvironmentSoundController::KnifeHitSound(std::optional<std::uint8_t> surface) {
    return EnvironmentHitSound(surface, "Knife_Hit_", "Knife_Hit_Miss");
}

// Takes the shared table's answer and then filters it: Metal gives "Grenade_Hit_Metal", while
// Flesh and HeadShot first give "Grenade_Hit_Body" and end as an empty id.
std::string EnvironmentSoundController::GrenadeHitSound(std::optional<std::uint8_t> surface) {
    const std::string sound = EnvironmentHitSound(surface, "Grenade_Hit_", "");
    // A bouncing grenade is not heard on bodies.
    return sound.ends_with("Body") ? std::string() : sound;
}

// The empty id check is what keeps silent surfaces off the outer bus, so callers pass table
// results on unchecked.
void EnvironmentSoundController::Send(const std::string& id, const engine::Vector3& position) {
    if (!id.empty() && SignalBus) SignalBus->FireSignal(PlayEnvSoundSignal{id, position});
}

void EnvironmentSoundController::SendAtView(const char* id,
                                            const std::shared_ptr<shared::protocol::ViewData>& view) {
    // The sound is placed where the unit's root stands at this moment and does not follow it;
    // without a root nothing is sent.
    if (engine::GameObject* root = battle::movement::UnitRoot(view.get()))
        Send(id, root->transform()->position());
}

// The caller picks the table through the function pointer, and each hit is handled alone. Three
// hits on metal, one of them without a position, send "Bullet_Hit_Metal" twice.
void EnvironmentSoundController::SendHits(const battle::network::HitList& hits,
                                          std::string (*sound)(std::optional<std::uint8_t>)) {
    for (const auto& hit : hits) {
        // A hit without a whole position has no place to sound at.
        if (!hit || hit->Position.IsNull() || hit->Position->size() < 3) continue;
        const auto& p = *hit->Position;
        Send(sound(hit->SurfaceId), engine::Vector3(p[0], p[1], p[2]));
    }
}

void EnvironmentSoundController::Dispose() {
    InnerSignalBus->UnSubscribeFromAll(this);
}

}  // namespace fox::services::audio

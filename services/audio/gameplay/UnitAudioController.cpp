/*
 * Gives units audio sources by event kind and turns weapon events and deaths into PlaySoundSignal
 * requests on the outer bus. A DataCreatedSignal on the inner bus fills a unit's entry in _Units,
 * which later calls look up by unit id. A weapon event goes from the unit's active weapon to a map
 * id, then to that map's sound id, and is sent with the source of the event's kind. Weapon events
 * for a unit with no entry are ignored.
 */
#include "services/audio/gameplay/UnitAudioController.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "runtime/Format.h"
#include "services/audio/gameplay/GameplaySoundSignals.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemSoundDef.h"

namespace fox::services::audio {

UnitAudioController::UnitAudioController(std::shared_ptr<core::Context> context,
                                         std::shared_ptr<core::SignalBus> signalBus,
                                         std::shared_ptr<core::ILogger> logger,
                                         WeaponSoundsById weaponSoundsById)
    : SignalListenerController(std::move(context), std::move(signalBus)),
      _Logger(std::move(logger)),
      _WeaponSoundsById(std::move(weaponSoundsById)) {
    InnerSignalBus->Subscribe<battle::DataCreatedSignal>(
        [this](const std::shared_ptr<battle::DataCreatedSignal>& s) { OnUnitDataCreated(s); }, this);
}

void UnitAudioController::OnUnitDataCreated(const std::shared_ptr<battle::DataCreatedSignal>& signal) {
    if (!signal || !signal->Data) return;
    auto unit = matchnet::protocol::DataGroupGetter::GetDataGroupClient<UnitAudioDataGroup>(*signal->Data);
    // The id is the key of the entry, so a group without id data cannot be stored.
    if (!unit->IdIntData) return;
    UnitSources& entry = _Units[unit->Id()];
    // The group is stored before the root is looked for: a unit without a root still has its
    // weapon's sound found, but Source gives null for it.
    entry.Unit = unit;
    engine::GameObject* root = unit->Root();
    if (!root) return;
    for (AudioSourceHostView* host : root->GetComponentsInChildren<AudioSourceHostView>(true)) {
        auto* source = host->gameObject()->AddComponent<engine::AudioSource>();
        // The source must stay silent until a sound is requested on it.
        source->playOnAwake = false;
        // One source is kept per event kind; if two hosts share a kind, the later one takes the
        // slot.
        entry.Sources[host->AudioEvent()] = engine::Ref<engine::AudioSource>(source);
    }
}

// Null means either an unknown unit or a unit with no host for this event kind.
engine::AudioSource* UnitAudioController::Source(std::int32_t unitId, GameplayAudioEventType event) const {
    const auto unit = _Units.find(unitId);
    if (unit == _Units.end()) return nullptr;
    const auto source = unit->second.Sources.find(event);
    return source == unit->second.Sources.end() ? nullptr : source->second.get();
}

std::string UnitAudioController::WeaponId(const UnitAudioDataGroup& unit) {
    if (!unit.WeaponConstructData) return {};
    const auto& active = unit.WeaponConstructData->ActiveItem();
    auto wrapped = active && active->Weapon
                       ? active->Weapon->GetData<shared::protocol::WrappedDefinitionsData>()
                       : nullptr;
    auto sound = wrapped ? wrapped->Get<shared::ItemSoundDef>() : nullptr;
    // Each link from active item to weapon, definitions and sound record may be absent, and any
    // gap ends in an empty id.
    if (!sound || sound->WeaponEventsMapPath.IsNull()) return {};
    const std::string& path = *sound->WeaponEventsMapPath;
    const auto slash = path.rfind('/');
    // A path "Settings/Audio/Weapons/Rifle" gives "Rifle", and a path without a slash is returned
    // whole. The result has to match a key of _WeaponSoundsById.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<std::string> UnitAudioController::GetWeaponSoundByEvent(const std::string& weaponId,
                                                                      GameplayAudioEventType event) const {
    const auto map = _WeaponSoundsById.find(weaponId);
    // A key with a null map counts as missing, which keeps the Find call below from going through
    // a null pointer.
    if (map == _WeaponSoundsById.end() || !map->second) {
        if (_Logger) _Logger->LogWarning("Missed weapon settings for id: " + weaponId + ".");
        return std::nullopt;
    }
    const EventWithSound* entry = map->second->Find(event);
    if (!entry) {
        if (_Logger)
            _Logger->LogWarning(rt::Format("Missed weapon '{0}' sound for event: {1}.", weaponId,
                                           std::string(GameplayAudioEventName(event))));
        return std::nullopt;
    }
    return entry->SoundId;
}

void UnitAudioController::PlayWeaponEvent(std::int32_t unitId, GameplayAudioEventType event) {
    const auto unit = _Units.find(unitId);
    if (unit == _Units.end() || !unit->second.Unit) return;
    const std::string weaponId = WeaponId(*unit->second.Unit);
    const std::optional<std::string> sound = GetWeaponSoundByEvent(weaponId, event);
    // The lookup has already warned about which part was missing; this error adds that a requested
    // event went unplayed.
    if (!sound) {
        if (_Logger)
            _Logger->LogError(rt::Format("Don't have sound -={0}=- for -={1}=-",
                                         std::string(GameplayAudioEventName(event)), weaponId));
        return;
    }
    // The request is sent even when Source gives null, so a receiver must expect an empty source
    // reference.
    if (SignalBus)
        SignalBus->FireSignal(
            PlaySoundSignal{*sound, engine::Ref<engine::AudioSource>(Source(unitId, event))});
}

// Needs neither a weapon nor a known unit: for an unknown id the signal still goes out, with an
// empty source.
void UnitAudioController::PlayDeath(std::int32_t unitId) {
    if (SignalBus)
        SignalBus->FireSignal(PlaySoundSignal{
            "Death", engine::Ref<engine::AudioSource>(Source(unitId, GameplayAudioEventType::Footsteps))});
}

void UnitAudioController::Dispose() {
    // Unsubscribing comes first, so no later signal can refill _Units after it is cleared.
    InnerSignalBus->UnSubscribeFromAll(this);
    _Units.clear();
}

}  // namespace fox::services::audio

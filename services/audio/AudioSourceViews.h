#pragma once

#include <cstdint>

#include "core/ui/View.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::services::audio {

// The kinds of gameplay sound events a unit model hosts sources for.
enum class GameplayAudioEventType : std::int32_t {
    None = 0,
    Footsteps = 1,
    GunShoot = 100,
    GunReload = 101,
    GunUp = 102,
    GunDrop = 103,
    GunToAim = 104,
    GunFromAim = 105,
};

// Marks where battle audio puts a unit's source for one event kind.
class AudioSourceHostView final : public core::View {
    FOX_CLASS(AudioSourceHostView, "FG.Core.Audio.AudioSourceHostView", core::View)
public:
    GameplayAudioEventType _GameplayAudioEventType = GameplayAudioEventType::None;
    GameplayAudioEventType AudioEvent() const { return _GameplayAudioEventType; }
};

class AudioSourcePoolableView final : public core::View {
    FOX_CLASS(AudioSourcePoolableView, "FG.Core.Audio.AudioSourcePoolableView", core::View)
public:
    engine::Ref<engine::AudioSource> _AudioSource;
    engine::AudioSource* AudioSource() const { return _AudioSource.get(); }
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

// Holds a source; does nothing of its own.
class AudioSourcePlay final : public engine::MonoBehaviour {
    FOX_CLASS(AudioSourcePlay, "FG.Core.Audio.AudioSourcePlay", engine::MonoBehaviour)
public:
    engine::Ref<engine::AudioSource> _AudioSource;
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace fox::services::audio

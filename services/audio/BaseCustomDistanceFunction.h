/*
 * Drives an audio filter by listener distance. Awake gathers the listener wrapper, the filter and
 * the effect on the same object; Update turns their distance into a curve value and passes it to
 * the subclass through OnUpdate.
 */
#pragma once

#include <algorithm>

#include "core/di/ContainerHolder.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "runtime/Object.h"
#include "services/audio/AudioEffect.h"
#include "services/audio/AudioListenerWrapper.h"

namespace fox::services::audio {

// Maps the distance between its object and the listener, placed between the effect's minimum and
// maximum distance, through a curve onto a ratio that the subclass applies to its filter, every frame
// while the effect plays.
template <class TFilter>
class BaseCustomDistanceFunction : public engine::MonoBehaviour {
    FOX_INLINE_CLASS(BaseCustomDistanceFunction, "FG.Core.Audio.BaseCustomDistanceFunction",
                     engine::MonoBehaviour)
public:
    engine::Ref<AudioListenerWrapper> _AudioListenerWrapper;
    // The default curve gives 1 at the minimum distance and 0 at the maximum.
    engine::AnimationCurve _Curve{engine::Keyframe(0.0f, 1.0f), engine::Keyframe(1.0f, 0.0f)};

    TFilter* CurrentFilter() const { return _CurrentFilter.get(); }

    void Awake() override {
        // An assigned wrapper wins, then the one registered in the container, and a scene search
        // comes last.
        if (!_AudioListenerWrapper.get()) {
            if (core::ContainerHolder::Exists()) {
                auto container = core::ContainerHolder::Container();
                if (container->IsRegistred<AudioListenerWrapper>())
                    _AudioListenerWrapper = container->Resolve<AudioListenerWrapper>().get();
            }
            if (!_AudioListenerWrapper.get())
                _AudioListenerWrapper = engine::Object::FindObjectOfType<AudioListenerWrapper>();
        }
        _CurrentFilter = gameObject()->template GetComponent<TFilter>();
        // Adds the filter when the object has none, so subclasses need not require one to be
        // authored.
        if (!_CurrentFilter.get()) _CurrentFilter = gameObject()->template AddComponent<TFilter>();
        _AudioEffect = gameObject()->template GetComponent<AudioEffect>();
    }

    void Update() override {
        AudioEffect* effect = _AudioEffect.get();
        AudioListenerWrapper* wrapper = _AudioListenerWrapper.get();
        TFilter* filter = _CurrentFilter.get();
        // The effect is looked up just once, in Awake; without it, the filter is left alone.
        if (!effect || !wrapper || !filter || !effect->IsPlaying()) return;
        const float d = engine::Vector3::Distance(transform()->position(), wrapper->transform()->position());
        const float span = effect->MaxDistance() - effect->MinDistance();
        // With a range of 2 to 10, a distance of 6 gives (6 - 2) / 8 = 0.5. An empty or reversed
        // range would divide by zero or flip the sign, so it becomes a step: 0 up to the minimum
        // distance, 1 beyond it.
        const float t = span > 0.0f ? std::clamp((d - effect->MinDistance()) / span, 0.0f, 1.0f)
                                    : (d > effect->MinDistance() ? 1.0f : 0.0f);
        OnUpdate(_Curve.Evaluate(t), *filter);
    }

protected:
    // Receives the curve's value, which stays within 0..1 only if the curve does.
    virtual void OnUpdate(float ratio, TFilter& filter) = 0;

private:
    engine::Ref<TFilter> _CurrentFilter;
    engine::Ref<AudioEffect> _AudioEffect;
};

}  // namespace fox::services::audio

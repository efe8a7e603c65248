/*
 * Keeps a hit marker's playing state in its animator's enabled flag. Enabling the component and
 * the clip's end event both lead to ResetView, which switches the animator off and makes the
 * marker transparent, and from then on IsFree reports true. Nothing here switches the animator on;
 * that is left to the code that plays the marker.
 */
#pragma once

#include <cstdint>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/CanvasGroup.h"

namespace fox::core {

enum class HitFeedbackType : std::uint8_t { None = 0, Hit = 1, Critical = 2, ArmorBreak = 3, Kill = 4 };

inline const char* HitFeedbackTypeName(HitFeedbackType type) {
    switch (type) {
        case HitFeedbackType::None: return "None";
        case HitFeedbackType::Hit: return "Hit";
        case HitFeedbackType::Critical: return "Critical";
        case HitFeedbackType::ArmorBreak: return "ArmorBreak";
        case HitFeedbackType::Kill: return "Kill";
    }
    // Reached for a number outside the enum, such as a cast 7.
    return "";
}

// The hit marker shown for one kind of damage result: free while its animator is off, playing from
// the "Play" trigger until its clip's last frame calls OnFeedbackEnd.
class ApplyDamageResultFeedBackView : public engine::MonoBehaviour, public engine::IAnimationEventReceiver {
    FOX_CLASS(ApplyDamageResultFeedBackView, "ApplyDamageResultFeedBackView", engine::MonoBehaviour,
              engine::IAnimationEventReceiver)
public:
    static constexpr const char* kFeedbackEndEvent = "OnFeedbackEnd";

    // The type is written with core:: because the member has the same name and hides it inside the
    // class.
    core::HitFeedbackType HitFeedbackType = core::HitFeedbackType::None;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::CanvasGroup> CanvasGroup;

    // A view without an animator counts as free too, since it has nothing to play.
    bool IsFree() const { return !Animator || !Animator->enabled(); }
    void OnFeedbackEnd() { ResetView(); }
    void ResetView() {
        if (Animator) Animator->set_enabled(false);
        if (CanvasGroup) CanvasGroup->set_alpha(0.0f);
    }

    // Unassigned references are the ones on the view's own object.
    void OnValidate() {
        if (!Animator) Animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
        if (!CanvasGroup) CanvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    }
    // A marker disabled in mid-clip may not get its end event, so it is cleared when enabled
    // again.
    void OnEnable() override { ResetView(); }
    void OnAnimationEvent(const engine::AnimationEvent& animationEvent) override {
        if (animationEvent.functionName == kFeedbackEndEvent) OnFeedbackEnd();
    }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        engine::MonoBehaviour::RemapReferences(remap);
        remap(Animator);
        remap(CanvasGroup);
    }
};

}  // namespace fox::core

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "match-network/protocol/model/CameraDataGroup.h"
#include "runtime/Object.h"

namespace fox::battle::cameras {

// The health and hit screen effects of the local player, as the camera service drives them.
class IPostProcessUpdater {
    FOX_INTERFACE(IPostProcessUpdater, "GamePlay.Cameras.IPostProcessUpdater")
public:
    // The per-step work, from the camera service's fixed step.
    virtual void Tick() = 0;
    virtual void AddAberration(float value) = 0;
    virtual void SetAberration(float value) = 0;
    virtual void SetDesaturation(float value, bool forced) = 0;
    virtual void CutAllEffects() = 0;
    virtual void FadeAllEffect() = 0;
    virtual void SetFadeAllEffects(bool fade) = 0;
    // The hit flash factor of the effects' settings.
    virtual float AberrationModA() const = 0;
};

// Replaces the updater the camera service makes over the second rig's post-process controllers for
// the local unit (tests put their own in); unset, the service makes the battle's `PostProcessUpdater`.
struct PostProcessUpdaters {
    using Factory = std::function<std::shared_ptr<IPostProcessUpdater>(
        const std::vector<engine::Ref<engine::Behaviour>>& controllers,
        const std::shared_ptr<matchnet::protocol::CameraDataGroup>& group)>;
    static void SetFactory(Factory factory);
    static const Factory& GetFactory();
};

}  // namespace fox::battle::cameras

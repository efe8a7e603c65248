/*
 * Keeps the state behind the hit indicators: a map from attacker to a HitHolderData that the map
 * and the running coroutine share. The services come in by injection after construction,
 * OnInjected then prepares the view pool, and a ShowHitHolder call creates or restarts one entry.
 * Dispose stops the running fades and is also what the destructor runs.
 */
#pragma once

#include <map>
#include <memory>

#include "battle/common/ui/GameUiService.h"
#include "battle/hud/feedback/DamageUiRotationProcessor.h"
#include "battle/hud/feedback/FeedbackViews.h"
#include "core/di/IDependent.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/logging/ILogger.h"
#include "core/pools/Pool.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/settings/SettingsGameService.h"
#include "core/settings/records/DamageArrowSettings.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/scene/Transform.h"
#include "runtime/IDisposable.h"

namespace fox::battle::hud {

// One attacker's hit holder and its fading routine.
struct HitHolderData {
    engine::Ref<HitHolderView> _HitHolderView;
    // The latest fade on this holder; a repeated hit stops it and stores the new one here.
    engine::CoroutineHandle Routine;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
};

// The hit holders of the feedback panel: one per attacker, at most MaxArrowCount, each pointing at its
// attacker every frame while it fades out over FadeTime; a new hit by the same attacker restarts it.
class ReceiveDamageArrowController final : public rt::Object,
                                           public core::IDependent,
                                           public rt::IDisposable {
    FOX_CLASS(ReceiveDamageArrowController, "Gameplay.Feedback.ReceiveDamageArrowController", rt::Object,
              core::IDependent, rt::IDisposable)
    FOX_DEPENDENCIES(ReceiveDamageArrowController, FOX_DEPENDENCY(_UiService),
                     FOX_DEPENDENCY(_ResourceLoader), FOX_DEPENDENCY(_RoutineRunner),
                     FOX_DEPENDENCY(_SettingsService), FOX_DEPENDENCY(_Logger))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Views/HitHolderView";

    // rotationProcessor must not be null: unlike the injected services, it is used by the fade
    // without a test.
    explicit ReceiveDamageArrowController(std::shared_ptr<IDamageUiRotationProcessor> rotationProcessor)
        : _RotationProcessor(std::move(rotationProcessor)) {}
    // The coroutine works on this object's members, so running fades have to stop before those are
    // destroyed. After an explicit Dispose this one finds nothing left running.
    ~ReceiveDamageArrowController() override { Dispose(); }

    void OnInjected() override;
    void ShowHitHolder(engine::Transform* source, engine::Transform* receiver);
    void Dispose() override;

    // The attackers whose holders are showing.
    std::size_t Shown() const { return _hitHoldersMap.size(); }
    // The pointer is borrowed from the map and ends with the entry, which the fade erases; do not
    // keep it across frames.
    const HitHolderData* HolderOf(const engine::Transform* source) const {
        auto it = _hitHoldersMap.find(source);
        return it == _hitHoldersMap.end() ? nullptr : it->second.get();
    }

private:
    // Null when the cap is reached, the root area or template is missing, or the pool yields no
    // view. It does not look for an existing entry and would overwrite it, so ShowHitHolder
    // searches first.
    std::shared_ptr<HitHolderData> GetNewHitHolder(const engine::Transform* source);
    // The arguments are taken by value because the coroutine outlives the call that starts it.
    engine::Coroutine UpdateHitHolder(std::shared_ptr<HitHolderData> holder,
                                      engine::Ref<engine::Transform> source,
                                      engine::Ref<engine::Transform> receiver);

    std::shared_ptr<IDamageUiRotationProcessor> _RotationProcessor;
    std::shared_ptr<GameUiService> _UiService;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoader;
    std::shared_ptr<core::ICoroutineExecutor> _RoutineRunner;
    std::shared_ptr<core::SettingsGameService> _SettingsService;
    std::shared_ptr<core::ILogger> _Logger;
    engine::Ref<HitHolderView> _Template;
    engine::Ref<RootAreaView> _RootArea;
    std::shared_ptr<core::DamageArrowSettings> _DamageArrowSettings =
        std::make_shared<core::DamageArrowSettings>();
    core::Pool<HitHolderView> _Pool;
    // The key serves as identity only; the transform is not reached through it.
    std::map<const engine::Transform*, std::shared_ptr<HitHolderData>> _hitHoldersMap;
};

}  // namespace fox::battle::hud

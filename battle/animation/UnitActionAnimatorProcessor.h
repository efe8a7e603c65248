#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/animation/AnimatorParametersHashes.h"
#include "battle/animation/AnimatorParametersNames.h"
#include "battle/common/units/controllers/INeedShutDown.h"
#include "core/logging/ILogger.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "match-network/protocol/model/AnimatorsData.h"
#include "runtime/Object.h"
#include "ui/screen/IBlockKey.h"

namespace fox::battle {

class WeaponRigSync;

// A live blocker key and what it follows: the key takes the getter's value every tick.
struct BlockerProcessor {
    std::shared_ptr<ui::IBlockKey> BlockKey;
    std::function<bool()> KeyActivity;
};

// One registered reaction to a signal type, for the animators it was made for.
struct AnimatorAction {
    std::vector<engine::Ref<engine::Animator>> Animators;
    std::function<void(const void*)> Action;
    void Execute(const void* signal) const {
        if (Action) Action(signal);
    }
};

// Turns a unit's animator signals into parameter changes on all of the unit's animators at once, and
// holds the gameplay's blocker keys while the animators' action flags stay on. Weapon-model triggers
// go to the animators of the guns in the unit's hands, unless the pistol getter says the pistol is out.
class UnitActionAnimatorProcessor final : public rt::Object, public INeedShutDown {
    FOX_CLASS(UnitActionAnimatorProcessor, "GamePlay.Animations.UnitActionAnimatorProcessor", rt::Object,
              INeedShutDown)
public:
    UnitActionAnimatorProcessor(const std::shared_ptr<matchnet::protocol::AnimatorsData>& data,
                                std::shared_ptr<core::ILogger> logger,
                                const std::vector<WeaponRigSync*>& rigSync,
                                std::function<bool()> isPistolActive);

    // Registers the reactions to the nineteen signal types.
    void SetupActions();

    // Runs the reactions registered for the signal's exact type; other signals are ignored.
    template <class TSignal>
    void OnSignal(const TSignal& signal) {
        auto it = _SignalDictionary.find(&rt::TypeOf<TSignal>());
        if (it == _SignalDictionary.end()) return;
        // Registered once, at set-up: the list does not change while it runs.
        for (const AnimatorAction& action : it->second) action.Execute(&signal);
    }

    void Tick();
    // Zeroes the movement floats, puts every bool to its default, resets the triggers, sets the clip
    // full.
    void ShutDown() override;

    const std::vector<BlockerProcessor>& BlockerProcessors() const { return _BlockerProcessors; }

private:
    template <class TSignal>
    void Register(std::function<void(const TSignal&)> action) {
        AnimatorAction entry;
        entry.Animators = _TargetAnimators;
        entry.Action = [action = std::move(action)](const void* s) {
            action(*static_cast<const TSignal*>(s));
        };
        _SignalDictionary[&rt::TypeOf<TSignal>()].push_back(std::move(entry));
    }

    const std::vector<engine::Ref<engine::Animator>>* Listed(const std::string& name) const;
    const std::int32_t* Hash(const std::string& name) const {
        return _AnimatorParametersHashes.Hashes.TryGetValue(name);
    }
    std::int32_t Id(const std::string& name) const;

    void SetFloat(const std::string& name, float value);
    void SetBool(const std::string& name, bool value);
    void SetBool(const std::string& name, bool value, const std::shared_ptr<ui::IBlockKey>& key);
    void SetTrigger(const std::string& name);
    void SetInteger(const std::string& name, std::int32_t value);
    void SetBoolAnimation(engine::Animator* animator, const std::string& name, bool value,
                          const std::shared_ptr<ui::IBlockKey>& key);
    void WeaponModelTrigger(const std::string& name);

    std::map<const rt::Type*, std::vector<AnimatorAction>> _SignalDictionary;
    std::vector<engine::Ref<engine::Animator>> _TargetAnimators;
    std::shared_ptr<core::ILogger> _Logger;
    std::function<bool()> _IsPistolActive;
    std::map<std::string, std::vector<engine::Ref<engine::Animator>>> _CachedParameters;
    std::map<std::string, std::vector<engine::Ref<engine::Animator>>> _CachedBoolParameters;
    AnimatorParametersHashes _AnimatorParametersHashes;
    AnimatorParametersNames _AnimatorParametersNames;
    std::vector<BlockerProcessor> _BlockerProcessors;
    std::vector<engine::Ref<WeaponRigSync>> _WeaponRigSync;
};

}  // namespace fox::battle

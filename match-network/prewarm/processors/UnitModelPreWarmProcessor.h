#pragma once

#include <vector>

#include "core/pools/SceneObjectReference.h"
#include "engine/core/Ref.h"
#include "match-network/prewarm/BattlePreWarmProcessBase.h"

namespace fox::matchnet {

// Ten unit armatures, four and then six a step.
class UnitModelPreWarmProcessor final : public BattlePreWarmProcessBase {
    FOX_CLASS(UnitModelPreWarmProcessor, "Common.Feature.BattlePreWarm.UnitModelPreWarmProcessor",
              BattlePreWarmProcessBase)
public:
    static constexpr const char* kPath = "Prefabs/Unit/Armature";
    using BattlePreWarmProcessBase::BattlePreWarmProcessBase;

    core::SceneObjectReference* ArmatureReference() const { return armatureReference_.get(); }
    // Takes the first remaining armature; false (and null) when none is left.
    bool TryGetArmatureInst(engine::GameObject*& armature);

    void LoadAll() override;
    void LoadNextPart() override;
    void Unload() override;

private:
    void MakeHostAndReference();
    void MakeArmatures(int count);

    engine::Ref<engine::GameObject> _Host;
    engine::Ref<core::SceneObjectReference> armatureReference_;
    std::vector<engine::Ref<engine::GameObject>> _Armatures;
};

}  // namespace fox::matchnet

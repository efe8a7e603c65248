#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/construction/BoneMap.h"
#include "battle/common/construction/ModelConstructor.h"
#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace fox::battle {

class ProbeAnchorOverrideView;

// A body part's skinned mesh, made once from its reference and bound to the armature once.
struct UnitPartRendererData {
    std::string ReferencePath;
    engine::Ref<engine::Object> Reference;
    engine::Ref<engine::SkinnedMeshRenderer> Data;
    bool IsConstructed = false;
};

// A body part's material and the name of the slot link it serves.
struct UnitPartMaterialData {
    std::string ReferencePath;
    engine::Ref<engine::Object> Reference;
    engine::Ref<engine::Material> Data;
    std::string LinkName;
};

// Builds units on one shared armature ("Prefabs/Unit/Armature"): each body part's skinned mesh is
// taken from its own template once, re-bound to the armature's bones by name and kept, so a later
// construction only switches which parts show and copies materials. A part that cannot be built ends
// the construction through the error callback, naming its path.
class UnitModelConstructor : public ModelConstructorBase {
public:
    using Completed = std::function<void(core::ViewsContainer*)>;
    using Failed = std::function<void(const std::string&)>;
    static constexpr const char* ArmaturePath = "Prefabs/Unit/Armature";

    explicit UnitModelConstructor(std::shared_ptr<core::IResourceLoaderService> resourceLoader,
                                  std::shared_ptr<matchnet::BattlePreWarmService> preWarm = {},
                                  std::shared_ptr<core::ICoroutineExecutor> coroutineExecutor = {});

    void Construct(const UnitModelConstructorData& data, LoadingContext context, Completed completed,
                   Failed failed = {});

    BoneMap ArmatureDictionary;
    std::vector<std::shared_ptr<UnitPartRendererData>> ConstructedRenderers;
    std::vector<std::shared_ptr<UnitPartMaterialData>> ConstructedMaterials;
    engine::Ref<ProbeAnchorOverrideView> ProbeAnchor;

    // Takes the delivered armature as the root once; later deliveries leave it.
    void OnArmature(engine::GameObject* instance);
    // Re-binds a part's mesh to the armature's bones by name and moves it under the root; a bone the
    // armature lacks is logged and the part keeps its own bones. False then.
    bool BindToArmature(engine::SkinnedMeshRenderer& renderer);
};

}  // namespace fox::battle

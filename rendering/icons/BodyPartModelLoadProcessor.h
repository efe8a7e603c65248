#pragma once

#include <memory>

#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "core/pools/ObjectPoolBase.h"
#include "engine/render/Material.h"
#include "rendering/icons/ModelLoadProcessor.h"

namespace fox::rendering {

// Loads a worn part for its icon: the part's template (a reference asset) placed high above the scene,
// and its material (from a material reference) on the first renderer of the part. A part without a
// material path keeps its own.
class BodyPartModelLoadProcessor final : public ModelLoadProcessor {
public:
    using ModelLoadProcessor::ModelLoadProcessor;
    void Process(const std::shared_ptr<core::IRequest>& request) override;

private:
    static engine::Coroutine WaitForConstruct(std::weak_ptr<bool> alive, BodyPartModelLoadProcessor* self);
    void OnPart(const core::ObjectPoolBase::ResponsePtr& response);
    void OnMaterial(const core::ObjectPoolBase::ResponsePtr& response);

    bool hasMaterial_ = false;
    std::shared_ptr<engine::Material> material_;
};

}  // namespace fox::rendering

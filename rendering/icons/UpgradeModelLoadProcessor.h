#pragma once

#include <memory>

#include "core/pools/ObjectPoolBase.h"
#include "match-network/items/UpgradeConstructData.h"
#include "rendering/icons/ModelLoadProcessor.h"

namespace fox::rendering {

// Loads an upgrade's or a set's model for its icon, as one object from its reference asset.
class UpgradeModelLoadProcessor final : public ModelLoadProcessor {
public:
    static constexpr const char* kNoReference = "Cant get GameObjectReference for: ";

    using ModelLoadProcessor::ModelLoadProcessor;
    void Process(const std::shared_ptr<core::IRequest>& request) override;

private:
    void OnLoaded(const std::string& path, const core::ObjectPoolBase::ResponsePtr& response);
};

}  // namespace fox::rendering

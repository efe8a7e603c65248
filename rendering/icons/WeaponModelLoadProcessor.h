#pragma once

#include <functional>
#include <memory>

#include "battle/common/weapons/ItemModelConstructors.h"
#include "rendering/icons/ModelLoadProcessor.h"

namespace fox::rendering {

// Has a weapon with its upgrades built for its icon by the item model constructor, from its own copy
// of the construct data (so the requester's model, if any, is never the one photographed).
class WeaponModelLoadProcessor final : public ModelLoadProcessor {
public:
    using ModelLoadProcessor::ModelLoadProcessor;
    void Process(const std::shared_ptr<core::IRequest>& request) override;

    // `RenderWholeItemLoad` with upgrade items, else `RenderLoad`.
    static battle::LoadingContext ContextFor(const matchnet::protocol::WeaponConstructData& data);

private:
    // Builds the weapon again right before its photograph.
    std::function<void()> PrepareAction();

    std::shared_ptr<matchnet::protocol::WeaponConstructData> data_;
    std::function<void()> prepare_;
};

}  // namespace fox::rendering

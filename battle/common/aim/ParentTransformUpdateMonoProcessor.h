#pragma once

#include "battle/common/aim/TransformsUpdateMonoProcessor.h"

namespace fox::battle::aim {

// Hands the item over whole: parented to the bone once the weight is all but 1, else to its rest
// parent, each hand-over resetting its local pose (and, when hidden at rest, showing or hiding it).
// A bone with a ragdoll view takes the item's collider as its own.
class ParentTransformUpdateMonoProcessor final : public TransformsUpdateMonoProcessor {
    FOX_CLASS(ParentTransformUpdateMonoProcessor, "ParentTransformUpdateMonoProcessor",
              TransformsUpdateMonoProcessor)
public:
    void UpdateTransforms(const ItemToBoneUpdateData& data) override;
};

}  // namespace fox::battle::aim

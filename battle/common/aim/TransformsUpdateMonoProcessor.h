#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace fox::battle::aim {

// What one sync step hands to the placement of the item.
struct ItemToBoneUpdateData {
    float Weight = 0;
    engine::Transform* ItemTransform = nullptr;
    engine::Transform* ItemParentTransform = nullptr;
    engine::Transform* BoneTransform = nullptr;
    bool DisabledInRoot = false;
};

// Places a held item between its rest parent and a bone by the weight of a sync step.
class TransformsUpdateMonoProcessor : public engine::MonoBehaviour {
    FOX_CLASS(TransformsUpdateMonoProcessor, "TransformsUpdateMonoProcessor", engine::MonoBehaviour)
public:
    virtual void UpdateTransforms(const ItemToBoneUpdateData& data) = 0;
};

// Moves the item from the rest parent's position to the bone's by the weight; rotation and parent
// stay as they are.
class LerpTransformsUpdateMonoProcessor final : public TransformsUpdateMonoProcessor {
    FOX_CLASS(LerpTransformsUpdateMonoProcessor, "LerpTransformsUpdateMonoProcessor",
              TransformsUpdateMonoProcessor)
public:
    void UpdateTransforms(const ItemToBoneUpdateData& data) override { Place(data); }
    // Also what a sync without a processor of its own does.
    static void Place(const ItemToBoneUpdateData& data) {
        if (data.ItemTransform && data.ItemParentTransform && data.BoneTransform)
            data.ItemTransform->set_position(engine::Vector3::Lerp(
                data.ItemParentTransform->position(), data.BoneTransform->position(), data.Weight));
    }
};

}  // namespace fox::battle::aim

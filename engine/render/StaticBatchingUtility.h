#pragma once

#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace fox::engine {

class GameObject;
class MeshRenderer;

// The static batches merged under one root object: each batch's meshes as one mesh in the root's
// space and the renderers merged into it, in order. Added to the root by the first combine.
class StaticBatch final : public Component {
    FOX_CLASS(StaticBatch, "Engine.StaticBatch", Component)
public:
    struct Batch {
        Mesh mesh;
        std::vector<Ref<MeshRenderer>> renderers;
    };

    StaticBatch() = default;
    // A copy holds no batch, as copied renderers are in none.
    StaticBatch(const StaticBatch& other) : Component(other) {}

    const std::vector<Batch>& batches() const { return batches_; }
    int Add(Batch batch);

private:
    std::vector<Batch> batches_;
};

// Static batching: the meshes of objects that do not move merged into one batch under a root.
class StaticBatchingUtility {
public:
    // The mesh renderers of the objects (not of their children) whose mesh filter holds vertices and
    // that no batch holds yet, merged in the root's space into one batch of the root's StaticBatch;
    // each merged renderer records the root and the batch. The batch's index, or -1 when there is no
    // root or nothing to merge.
    static int Combine(std::span<GameObject* const> gameObjects, GameObject* staticBatchRoot);
};

}  // namespace fox::engine

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace fox::engine {

// When in a camera's render a command buffer runs, in the order the render reaches them. Headless
// every buffer draws after the scene, in this order.
enum class CameraEvent {
    BeforeForwardOpaque,
    AfterForwardOpaque,
    BeforeSkybox,
    BeforeImageEffects,
    BeforeHaloAndLensFlares,
    AfterEverything
};

// A named list of draws a camera runs at its event, refilled by its owner (usually cleared and
// recorded again before each render).
class CommandBuffer {
public:
    struct DrawMeshCommand {
        std::shared_ptr<const Mesh> mesh;
        Matrix4x4 matrix;
        std::shared_ptr<Material> material;
    };

    std::string name;

    void Clear() { draws_.clear(); }
    void DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& matrix,
                  std::shared_ptr<Material> material) {
        draws_.push_back({std::move(mesh), matrix, std::move(material)});
    }
    const std::vector<DrawMeshCommand>& draws() const { return draws_; }

private:
    std::vector<DrawMeshCommand> draws_;
};

// A camera's attached buffers, ordered by event (attachment order within one). A copied camera starts
// with none, as its owner attaches its own.
class CameraCommandBuffers {
public:
    using Entry = std::pair<CameraEvent, std::shared_ptr<CommandBuffer>>;

    CameraCommandBuffers() = default;
    CameraCommandBuffers(const CameraCommandBuffers&) {}
    CameraCommandBuffers& operator=(const CameraCommandBuffers&) = delete;

    void Add(CameraEvent event, std::shared_ptr<CommandBuffer> buffer);
    void Remove(CameraEvent event, const CommandBuffer* buffer);
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace fox::engine

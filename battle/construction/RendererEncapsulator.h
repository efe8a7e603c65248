#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "runtime/Object.h"

namespace fox::engine {
class GameObject;
class Mesh;
class Renderer;
class Transform;
}  // namespace fox::engine

namespace fox::battle {

enum class EncapsulatorAction : std::int32_t { SetCenter = 0, Scale = 1, RelativeOffset = 2 };

// What fitting a model into its display spot reads.
class IRendererEncapsulatorData {
    FOX_INTERFACE(IRendererEncapsulatorData, "MainMenu.Constructors.IRendererEncapsulatorData")
public:
    // x: reference length (against the depth, z); y: reference height.
    virtual engine::Vector2 ReferenceSize() const = 0;
    // x: weight of the length correction; y: of the height correction.
    virtual engine::Vector2 SizeFactors() const = 0;
    // The model's shift as a fraction of its size on each axis.
    virtual engine::Vector3 RelativeOffset() const = 0;
};

// Fits an item model into a host node by its bounds: centres it on the host, scales the host towards a
// reference size and shifts the model by a fraction of its size. Keeps nothing between runs but the
// lists the last run filled.
class RendererEncapsulator final : public rt::Object {
    FOX_CLASS(RendererEncapsulator, "MainMenu.Constructors.RendererEncapsulator", rt::Object)
public:
    using Action = std::function<void(engine::Transform& host, engine::GameObject& model,
                                      const IRendererEncapsulatorData&)>;

    RendererEncapsulator();

    // Actions run in the given order; one without an entry is skipped, and without settings only
    // `SetCenter` runs.
    void Run(engine::Transform* host, engine::GameObject* model, const IRendererEncapsulatorData* settings,
             bool allowExceptions, const std::vector<EncapsulatorAction>& actions);

    // The world box around every renderer; empty bounds without one.
    engine::Bounds GetRenderersBounds() const;
    // The meshes' own boxes combined as they are, without their nodes' placement.
    engine::Bounds GetMeshesBounds() const;

    const std::vector<engine::Renderer*>& CurrentRenderers() const { return _CurrentRenderers; }

private:
    void Encapsulate(engine::Transform& host, engine::GameObject& model, const IRendererEncapsulatorData&);
    void ArsenalScaler(engine::Transform& host, engine::GameObject& model, const IRendererEncapsulatorData&);
    void ShiftByRelativeOffset(engine::Transform& host, engine::GameObject& model,
                               const IRendererEncapsulatorData&);

    std::map<EncapsulatorAction, Action> _Actions;
    std::vector<engine::Renderer*> _CurrentRenderers;
    std::vector<std::pair<engine::Transform*, const engine::Mesh*>> _CurrentMeshes;
};

}  // namespace fox::battle

#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "runtime/Object.h"

namespace fox::engine {
class Rigidbody;
}

namespace fox::rendering::camerarig {

// Something the player interacts with by looking at it and pressing the key, at once or held.
class IInteractable {
    FOX_INTERFACE(IInteractable, "IInteractable")
public:
    virtual float HoldDuration() const = 0;
    virtual bool HoldInteract() const = 0;
    virtual bool MultipleUse() const = 0;
    virtual bool IsInteractable() const = 0;
    virtual void OnInteract() = 0;
};

// Something that shows it is looked at: a material while hovered and a tooltip.
class IHoverable {
    FOX_INTERFACE(IHoverable, "IHoverable")
public:
    virtual const std::string& Tooltip() const = 0;
    virtual void set_Tooltip(std::string tooltip) = 0;
    virtual engine::Transform* TooltipTransform() const = 0;
    virtual void OnHoverStart(std::shared_ptr<engine::Material> hoverMaterial) = 0;
    virtual void OnHoverEnd() = 0;
};

// A physics object the player can carry.
class IPickable {
    FOX_INTERFACE(IPickable, "IPickable")
public:
    virtual engine::Rigidbody* Rigid() const = 0;
    virtual void set_Rigid(engine::Rigidbody* rigid) = 0;
    virtual void OnPickUp() = 0;
    virtual void OnHold() = 0;
    virtual void OnRelease() = 0;
};

}  // namespace fox::rendering::camerarig

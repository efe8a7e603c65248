#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "rendering/camera-rig/InteractionInterfaces.h"

namespace fox::rendering::camerarig {

// Shows that its object is looked at: a hover material on its mesh renderer, and a tooltip
// anchored at `tooltipTransform`. Finds the renderer and its own material instance when created.
class Hoverable : public engine::MonoBehaviour, public IHoverable {
    FOX_CLASS(Hoverable, "Hoverable", engine::MonoBehaviour, IHoverable)
public:
    std::string tooltip;
    engine::Ref<engine::Transform> tooltipTransform;

    void Awake() override { GetComponents(); }
    const std::string& Tooltip() const override { return tooltip; }
    void set_Tooltip(std::string text) override { tooltip = std::move(text); }
    engine::Transform* TooltipTransform() const override { return tooltipTransform.get(); }
    void OnHoverStart(std::shared_ptr<engine::Material> hoverMaterial) override {
        PutMaterial(std::move(hoverMaterial));
    }
    void OnHoverEnd() override { PutMaterial(m_myMat); }
    const std::shared_ptr<engine::Material>& MyMaterial() const { return m_myMat; }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(tooltipTransform); }

protected:
    virtual void GetComponents();

    engine::Ref<engine::MeshRenderer> m_meshRenderer;
    std::shared_ptr<engine::Material> m_myMat;

private:
    void PutMaterial(std::shared_ptr<engine::Material> material);
};

}  // namespace fox::rendering::camerarig

#pragma once

#include <memory>

#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "runtime/Object.h"

namespace fox::ui {

// A body part of a character model, named by the link asset of its slot. Links are identity keys:
// two parts share a slot only when they hold the very same asset.
class BodyPartView : public core::ViewsContainer {
    FOX_CLASS(BodyPartView, "BodyPartView", core::ViewsContainer)
public:
    engine::Ref<engine::Renderer> Renderer;
    bool IsPreviewed = false;

    const std::shared_ptr<const rt::Object>& GetLink() const { return _link; }
    void SetLink(std::shared_ptr<const rt::Object> link) { _link = std::move(link); }

    // Takes the part's renderer from its own scene object.
    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::ViewsContainer::RemapReferences(remap);
        remap(Renderer);
    }

private:
    std::shared_ptr<const rt::Object> _link;
};

}  // namespace fox::ui

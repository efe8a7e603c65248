#pragma once

#include <vector>

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"
#include "runtime/Object.h"
#include "ui/views/BodyPartView.h"

namespace fox::rendering {

// The character doll of the icon studio: the part being rendered replaces the doll's own part of
// the same slot, so that slot's parts are hidden.
class RenderIconPreviewDollView : public core::View {
    FOX_CLASS(RenderIconPreviewDollView, "RenderIconPreviewDollView", core::View)
public:
    engine::Ref<engine::Transform> ItemHost;
    std::vector<engine::Ref<ui::BodyPartView>> DefaultBodyPartViews;

    void EnableAllParts();
    void RemapReferences(const engine::ObjectRemap& remap) override;
    // Shows every part but those whose link is that very asset; at most one slot is hidden.
    void DisablePart(const rt::Object* link);
};

}  // namespace fox::rendering

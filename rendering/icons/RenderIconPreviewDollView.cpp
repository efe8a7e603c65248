/*
 * Shows and hides the doll's default body parts by their link, each DisablePart starting from a
 * fully shown doll.
 */
#include "rendering/icons/RenderIconPreviewDollView.h"

#include "engine/scene/GameObject.h"

namespace fox::rendering {

void RenderIconPreviewDollView::EnableAllParts() {
    for (const auto& part : DefaultBodyPartViews) {
        if (part) part->gameObject()->SetActive(true);
    }
}

void RenderIconPreviewDollView::DisablePart(const rt::Object* link) {
    // Brings back what an earlier call hid.
    EnableAllParts();
    for (const auto& part : DefaultBodyPartViews) {
        // A null link hides nothing, not even parts that have no link themselves.
        if (part && part->GetLink().get() == link && link) part->gameObject()->SetActive(false);
    }
}

void RenderIconPreviewDollView::RemapReferences(const engine::ObjectRemap& remap) {
    core::View::RemapReferences(remap);
    remap(ItemHost);
    for (auto& part : DefaultBodyPartViews) remap(part);
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::RenderIconPreviewDollView)

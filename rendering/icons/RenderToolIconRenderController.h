#pragma once

#include "rendering/icons/RenderIconPreviewDollView.h"
#include "ui/views/BodyPartView.h"

namespace fox::rendering {

// Dresses the icon doll with a body part: the doll's own part of that slot hidden, the part's skinned
// mesh bound to the doll's bones by name, the part moved under the doll and the doll shifted so that
// the part's box is centred on the doll's parent.
class RenderToolIconRenderController {
public:
    static constexpr const char* kBoneNotFound = " not found in armature";

    // A bone the doll lacks ("Bone <name> not found in armature") leaves the part where it is, on its
    // own bones; the doll is centred on it all the same.
    void SetPart(ui::BodyPartView* part, RenderIconPreviewDollView* doll);
};

}  // namespace fox::rendering

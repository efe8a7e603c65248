#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/RawImage.h"

namespace fox::ui {

// A background image maps its texture by screen position, computed when its mesh is rebuilt: once
// started where it stays, it asks for that rebuild.
class ScreenSpaceUVUpdater final : public engine::MonoBehaviour {
    FOX_CLASS(ScreenSpaceUVUpdater, "UI.ScreenSpaceUVUpdater", engine::MonoBehaviour)
public:
    // What the editor ran when the component was set up.
    void OnValidate() { _RawImage = engine::Ref<engine::RawImage>(GetComponent<engine::RawImage>()); }
    void Start() override {
        if (_RawImage) _RawImage->SetVerticesDirty();
    }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_RawImage); }

    engine::Ref<engine::RawImage> _RawImage;
};

}  // namespace fox::ui

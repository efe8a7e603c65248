#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "runtime/ScopedSubscription.h"

namespace fox::ui {

// A blurred background inside a scrolling list: its screen-space mapping is rebuilt when started and
// whenever the scroll view it sits in moves, so that it keeps matching the screen behind it.
class ScrollRectBlurUpdater final : public engine::MonoBehaviour {
    FOX_CLASS(ScrollRectBlurUpdater, "UI.ScrollRectBlurUpdater", engine::MonoBehaviour)
public:
    // What the editor ran when the component was set up.
    void OnValidate() { _RawImage = engine::Ref<engine::RawImage>(GetComponent<engine::RawImage>()); }
    void Awake() override;
    void Start() override { Refresh(); }
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_RawImage); }

    engine::Ref<engine::RawImage> _RawImage;

private:
    void Refresh() {
        if (_RawImage) _RawImage->SetVerticesDirty();
    }

    rt::ScopedSubscription _moved;
};

}  // namespace fox::ui

#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/RectTransform.h"

namespace fox::ui::canvasmanager {

// The base of widgets that read their rectangle often: it is looked up once and kept.
class UIWidget : public engine::MonoBehaviour {
    FOX_CLASS(UIWidget, "QM.UI.UIWidget", engine::MonoBehaviour)
public:
    engine::RectTransform* RectTransform() {
        if (!_RectTransform && gameObject())
            _RectTransform = gameObject()->GetComponent<engine::RectTransform>();
        return _RectTransform.get();
    }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_RectTransform); }

private:
    engine::Ref<engine::RectTransform> _RectTransform;
};

}  // namespace fox::ui::canvasmanager

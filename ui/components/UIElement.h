#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"

namespace fox::ui {

// An interface component that answers its rectangle.
class UIElement : public engine::MonoBehaviour {
    FOX_CLASS(UIElement, "Tools.UI.UIElement", engine::MonoBehaviour)
public:
    engine::RectTransform* RectTransform() const { return GetComponent<engine::RectTransform>(); }
};

}  // namespace fox::ui

#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace fox::ui {

// Draws a label on another canvas: a copy of the label's object is placed under that canvas and
// follows the original's position and text every frame, while the original stays hidden.
class TextClone : public engine::MonoBehaviour {
    FOX_CLASS(TextClone, "CorvidLib.UI.TextClone", engine::MonoBehaviour)
public:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::RectTransform> _textCanvas;
    std::string _textCanvasCustomTag;

    engine::GameObject* Clone() const { return _clone.get(); }

    void Start() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> _clone;
    engine::Ref<engine::Text> _textClone;
    engine::Ref<engine::RectTransform> _textCloneRectTransform;
    engine::Ref<engine::RectTransform> _originalTextRectTransform;
};

}  // namespace fox::ui

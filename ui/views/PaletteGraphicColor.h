#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "ui/palette/PalleteColor.h"
#include "ui/views/SlicedImage.h"
#include "ui/views/UIText.h"

namespace fox::ui {

// Gives one graphic of kind TGraphic (the one set, else the one on its own object) a palette colour
// when created and again when edited.
template <class TGraphic>
class PaletteGraphicColor : public engine::MonoBehaviour {
    FOX_INLINE_CLASS(PaletteGraphicColor, TypeName(), engine::MonoBehaviour)
public:
    std::shared_ptr<PalleteColor> Color;

    TGraphic* Graphic() const { return _Graphic.get(); }
    void set_Graphic(TGraphic* graphic) { _Graphic = engine::Ref<TGraphic>(graphic); }

    void Awake() override { Apply(); }
    // The editor's validation: only with a palette colour set, read it again from the palette.
    void OnValidate() {
        if (!Color) return;
        Color->MarkDirty();
        Apply();
    }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Graphic); }

private:
    void Apply() {
        if (!_Graphic) _Graphic = engine::Ref<TGraphic>(GetComponent<TGraphic>());
        if (_Graphic) _Graphic->set_color(PalleteColor::ToColor(Color));
    }
    static const char* TypeName() {
        static const std::string name = "PaletteGraphicColor`1[" + rt::TypeOf<TGraphic>().FullName() + "]";
        return name.c_str();
    }

    engine::Ref<TGraphic> _Graphic;
};

class SlicedImageColor final : public PaletteGraphicColor<SlicedImage> {
    FOX_CLASS(SlicedImageColor, "SlicedImageColor", PaletteGraphicColor<SlicedImage>)
};
class UITextColor final : public PaletteGraphicColor<UIText> {
    FOX_CLASS(UITextColor, "UITextColor", PaletteGraphicColor<UIText>)
};

}  // namespace fox::ui

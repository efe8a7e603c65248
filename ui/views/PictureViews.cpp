/*
 * Paints the signed-change graphic, looks up components on validation and sends the canvas scale
 * to the shaders. The lookups written here search only the view's own object. ImageHostView and
 * GlowView fetch their rectangle and group anew each time, while the icon and victim views fill
 * only what is empty.
 */
#include "ui/views/PictureViews.h"

#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"

namespace fox::ui {

void DeltaColorView::SetValue(bool isPositive) {
    if (!_Graphic) return;
    // Zero has no colour of its own, so the caller decides which side it falls on.
    _Graphic->set_color(PalleteColor::ToColor(isPositive ? _PositiveColor : _NegativeColor));
}

void ImageHostView::OnValidate() {
    // The base may take the image from a child object; the two lookups below do not search there.
    ImageView::OnValidate();
    RectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    CanvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
}

void GlowView::OnValidate() {
    RectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    CanvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
}

void IconAndAnglesView::OnValidate() {
    if (!RectTransform)
        RectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
}

void VictimAngleView::OnValidate() {
    // Inside this class the bare name GraphicColor means the member, so the component type has to
    // be written ui::GraphicColor.
    if (!GraphicColor) GraphicColor = engine::Ref<ui::GraphicColor>(GetComponent<ui::GraphicColor>());
}

void VictimBackgroundView::OnValidate() {
    if (!RectTransform)
        RectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    if (!GraphicColor) GraphicColor = engine::Ref<ui::GraphicColor>(GetComponent<ui::GraphicColor>());
}

void CanvasScalerShaderHelper::Update() {
    // Without a canvas the last factor handed over stays.
    if (!_Canvas) return;
    // Being static, the number is looked up once, on the first update with a canvas, and shared by
    // all instances.
    static const int property = engine::Shader::PropertyToID(kScaleFactorProperty);
    // The value is global: with several helpers, the last one to update sets it.
    engine::Shader::SetGlobalFloat(property, _Canvas->scaleFactor());
}

FOX_PICTURE_VIEWS(FOX_TABLE_VIEW_TYPE)
FOX_CANVAS_GROUP_VIEWS(FOX_TABLE_VIEW_TYPE)

}  // namespace fox::ui

FOX_TYPE(fox::ui::BackgroundImageView)
FOX_TYPE(fox::ui::CanvasScalerShaderHelper)
FOX_TYPE(fox::ui::ColorHostView)
FOX_TYPE(fox::ui::CoolDawnView)
FOX_TYPE(fox::ui::DeltaColorView)
FOX_TYPE(fox::ui::GlobalNotificationBlockerView)
FOX_TYPE(fox::ui::GlowView)
FOX_TYPE(fox::ui::IconAndAnglesView)
FOX_TYPE(fox::ui::IconView)
FOX_TYPE(fox::ui::ImageHostView)
FOX_TYPE(fox::ui::ProfileAvatarView)
FOX_TYPE(fox::ui::StatLineColorView)
FOX_TYPE(fox::ui::StatTextColorView)
FOX_TYPE(fox::ui::VictimAngleView)
FOX_TYPE(fox::ui::VictimBackgroundView)

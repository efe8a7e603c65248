/*
 * Declares the views over images, palette colours and fading groups, and a component that feeds
 * the canvas scale to shaders. Controllers either call a setter, which does nothing while its
 * reference is empty, or work directly on the components a view exposes, testing them for null
 * first. Validation looks up components for some of the views; the others depend on references
 * assigned from outside. Classes that differ only in type, base and name are rows of two tables,
 * one for pictures and one for canvas groups, expanded at the end.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/ui/CanvasGroupView.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/palette/PalleteColor.h"
#include "ui/views/GraphicColor.h"
#include "ui/views/ImageView.h"
#include "ui/views/RawImageView.h"
#include "ui/views/ViewTable.h"

namespace fox::ui {

// A list of palette colours a controller picks from.
class ColorHostView : public core::View {
    FOX_CLASS(ColorHostView, "ColorHostView", core::View)
public:
    // A controller that picks by position depends on this order, so inserting or moving an entry
    // changes the colour it gets. Entries may be null.
    std::vector<std::shared_ptr<PalleteColor>> _Colors;

    // Returns the view's own list, not a copy, so the reference must not outlive the view. No
    // index is checked here; testing it against the size is up to the caller.
    const std::vector<std::shared_ptr<PalleteColor>>& Colors() const { return _Colors; }
};

// The same list under a type of its own, so that a lookup by type can tell it from
// StatTextColorView.
class StatLineColorView : public ColorHostView {
    FOX_CLASS(StatLineColorView, "StatLineColorView", ColorHostView)
};

// Counterpart of StatLineColorView. Neither type converts to the other, so a function that takes
// one cannot be handed the other by mistake.
class StatTextColorView : public ColorHostView {
    FOX_CLASS(StatTextColorView, "StatTextColorView", ColorHostView)
};

// Paints a graphic by the sign of a change. An absent palette colour paints magenta.
class DeltaColorView : public core::View {
    FOX_CLASS(DeltaColorView, "DeltaColorView", core::View)
public:
    // Neither colour stands in for the other: with only the positive one set, a negative change is
    // painted magenta.
    std::shared_ptr<PalleteColor> _PositiveColor;
    std::shared_ptr<PalleteColor> _NegativeColor;
    engine::Ref<engine::Graphic> _Graphic;

    // The sign is not remembered. A graphic assigned after the call keeps its own colour until the
    // next one.
    void SetValue(bool isPositive);
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Graphic); }
};

// A cool-down shown as the fill of an image.
class CoolDawnView : public core::View {
    FOX_CLASS(CoolDawnView, "CoolDawnView", core::View)
public:
    engine::Ref<engine::Image> _Image;

    // The value goes to the image as it is, with no clamping and no conversion from seconds. The
    // caller passes a share from 0 to 1: with 2 of 8 seconds to show, that is 0.25.
    void SetCoolDawn(float value) {
        if (_Image) _Image->set_fillAmount(value);
    }
    // The image on the same object.
    void OnValidate() override { _Image = engine::Ref<engine::Image>(GetComponent<engine::Image>()); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Image); }
};

// A consumable's icon with its background and the shade drawn while it is unavailable.
class IconView : public core::View {
    FOX_CLASS(IconView, "IconView", core::View)
public:
    // The view does not switch the shade itself; the code that knows whether the consumable is
    // available works on these images directly. This class looks none of them up, so each may be
    // empty.
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Image> Background;
    engine::Ref<engine::Image> Shade;

    // Each reference is passed separately, and one left out would stay as it was.
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(Icon);
        remap(Background);
        remap(Shade);
    }
};

// Only carries an image for other code to change. It derives from core::View and not from
// ImageView, so it does not inherit the image lookup, and a search for ImageView does not return
// it.
class BackgroundImageView : public core::View {
    FOX_CLASS(BackgroundImageView, "BackgroundImageView", core::View)
public:
    engine::Ref<engine::Image> BackgroundImage;

    void RemapReferences(const engine::ObjectRemap& remap) override { remap(BackgroundImage); }
};

// Gives access to the image that shows the avatar; choosing or loading the picture is not done
// here.
class ProfileAvatarView : public core::View {
    FOX_CLASS(ProfileAvatarView, "ProfileAvatarView", core::View)
public:
    engine::Ref<engine::Image> _AvatarImage;

    // Read from the reference on each call, so asking again after a remap gives the current image,
    // which a pointer stored earlier would not.
    engine::Image* AvatarImage() const { return _AvatarImage.get(); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_AvatarImage); }
};

// An image with its rectangle and fading group, all on one object.
class ImageHostView : public ImageView {
    FOX_CLASS(ImageHostView, "ImageHostView", ImageView)
public:
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<engine::CanvasGroup> CanvasGroup;

    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        // Passes the inherited image itself instead of calling ImageView's version, which does
        // just this. A reference added to ImageView would have to be added here too.
        remap(_image);
        remap(RectTransform);
        remap(CanvasGroup);
    }
};

// The glow behind the crosshair.
class GlowView : public core::View {
    FOX_CLASS(GlowView, "GlowView", core::View)
public:
    // There is no image reference here, so code that drives the glow works through its rectangle
    // and its group.
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<engine::CanvasGroup> CanvasGroup;

    // Both references are replaced on each validation, so components assigned from another object
    // do not last. A missing component leaves its reference empty.
    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(RectTransform);
        remap(CanvasGroup);
    }
};

// An event log entry's icon with its angle marks.
class IconAndAnglesView : public core::View {
    FOX_CLASS(IconAndAnglesView, "IconAndAnglesView", core::View)
public:
    // Only the rectangle of the whole entry is held; the angle marks are not referenced from here.
    engine::Ref<engine::RectTransform> RectTransform;

    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(RectTransform); }
};

// Keeps the colouring component at hand, so code that holds this one can recolour the mark without
// a search. It is a plain MonoBehaviour, so a lookup for core::View does not return it.
class VictimAngleView : public engine::MonoBehaviour {
    FOX_CLASS(VictimAngleView, "VictimAngleView", engine::MonoBehaviour)
public:
    // The member shares its type's name, so the type needs the ui:: prefix; otherwise the name
    // would change meaning within the class.
    engine::Ref<ui::GraphicColor> GraphicColor;

    // The editor's validation: the colouring component of the same object when none is set.
    void OnValidate();
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(GraphicColor); }
};

// The background of the victim's name plate.
class VictimBackgroundView : public engine::MonoBehaviour {
    FOX_CLASS(VictimBackgroundView, "VictimBackgroundView", engine::MonoBehaviour)
public:
    // VictimNameView finds this component among its children and can reach the background's
    // rectangle and colour through it.
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<ui::GraphicColor> GraphicColor;

    // The editor's validation: what is not set is taken from the same object.
    void OnValidate();
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(RectTransform);
        remap(GraphicColor);
    }
};

// The input blocker behind global notifications.
class GlobalNotificationBlockerView : public core::View {
    FOX_CLASS(GlobalNotificationBlockerView, "GlobalNotificationBlockerView", core::View)
public:
    // The underscore keeps the field apart from the getter below, as a class cannot use one name
    // for both a field and a method.
    engine::Ref<engine::CanvasGroup> _CanvasGroup;

    // Blocking is switched by the caller on the returned group; the view holds no on or off state.
    // Null when no group is assigned.
    engine::CanvasGroup* CanvasGroup() const { return _CanvasGroup.get(); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_CanvasGroup); }
};

// Hands the canvas's scale factor to the interface's shaders every frame.
class CanvasScalerShaderHelper : public engine::MonoBehaviour {
    FOX_CLASS(CanvasScalerShaderHelper, "CanvasScalerShaderHelper", engine::MonoBehaviour)
public:
    // Has to match the name the shaders declare. A mismatch raises no error in this code; the
    // shaders just do not get the factor.
    static constexpr const char* kScaleFactorProperty = "_CanvasScaleFactor";

    engine::Ref<engine::Canvas> _Canvas;

    // Only the property's number is cached, not the factor, so a scale that changes, for instance
    // after a resize, reaches the shaders on the next update.
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Canvas); }
};

// Pictures found by type: X(class, base, full name).
#define FOX_PICTURE_VIEWS(X)                                               \
    X(BackgroundView, ImageView, "BackgroundView")                         \
    X(CurrentBattleMoveImageView, ImageView, "CurrentBattleMoveImageView") \
    X(EventImageView, ImageView, "EventImageView")                         \
    X(IconImageView, ImageView, "IconImageView")                           \
    X(ItemGroupImageView, ImageView, "ItemGroupImageView")                 \
    X(ItemIconView, ImageView, "ItemIconView")                             \
    X(ItemIsEquippedImageView, ImageView, "ItemIsEquippedImageView")       \
    X(OfferBackgroundView, ImageView, "OfferBackgroundView")               \
    X(OfferSubBackgroundView, ImageView, "OfferSubBackgroundView")         \
    X(OfferItemIconView, ImageView, "OfferItemIconView")                   \
    X(OneOfferImageView, ImageView, "OneOfferImageView")                   \
    X(RpImageView, ImageView, "RpImageView")                               \
    X(SkillImageView, ImageView, "SkillImageView")                         \
    X(WeaponIconView, ImageView, "WeaponIconView")                         \
    X(FrameHostView, RawImageView, "FrameHostView")                        \
    X(ItemRawView, RawImageView, "ItemRawView")

// Groups shown and hidden as a whole by their controllers: X(class, base, full name).
#define FOX_CANVAS_GROUP_VIEWS(X)                                                              \
    X(AdditionalBackgroundCanvasView, core::CanvasGroupView, "AdditionalBackgroundCanvasView") \
    X(CardItemView, core::CanvasGroupView, "CardItemView")                                     \
    X(DeleteFrameView, core::CanvasGroupView, "DeleteFrameView")                               \
    X(ItemCardsCanvasView, core::CanvasGroupView, "ItemCardsCanvasView")                       \
    X(ItemCountCanvasView, core::CanvasGroupView, "ItemCountCanvasView")                       \
    X(ItemLevelCanvasView, core::CanvasGroupView, "ItemLevelCanvasView")                       \
    X(ItemRPCanvasView, core::CanvasGroupView, "ItemRPCanvasView")                             \
    X(LockedItemView, core::CanvasGroupView, "LockedItemView")                                 \
    X(LockedSlotView, core::CanvasGroupView, "LockedSlotView")                                 \
    X(MatchmakingSearchTipCanvasView, core::CanvasGroupView, "MatchmakingSearchTipCanvasView") \
    X(MeleeCanvasView, core::CanvasGroupView, "MeleeCanvasView")                               \
    X(MenuCaseNotReadyCanvasView, core::CanvasGroupView, "MenuCaseNotReadyCanvasView")         \
    X(MenuCaseReadyCanvasView, core::CanvasGroupView, "MenuCaseReadyCanvasView")               \
    X(MoreItemCanvasGroupView, core::CanvasGroupView, "MoreItemCanvasGroupView")               \
    X(PlayerIDCanvasView, core::CanvasGroupView, "PlayerIDCanvasView")                         \
    X(SaleView, core::CanvasGroupView, "SaleView")                                             \
    X(SelectedView, core::CanvasGroupView, "SelectedView")                                     \
    X(SpawnButtonView, core::CanvasGroupView, "SpawnButtonView")                               \
    X(StatusView, core::CanvasGroupView, "StatusView")                                         \
    X(ButtonRunView, core::CanvasGroupView, "GamePlay.Spawn.ButtonRunView")                    \
    X(MovementMarkerView, core::CanvasGroupView, "GamePlay.Spawn.MovementMarkerView")          \
    X(RunDeterminantView, core::CanvasGroupView, "GamePlay.Spawn.RunDeterminantView")          \
    X(SkillsHost, core::CanvasGroupView, "GamePlay.Spawn.SkillsHost")                          \
    X(StatsHost, core::CanvasGroupView, "GamePlay.Spawn.StatsHost")

// Both tables use the same row form, so one macro can expand either. An ItemIconView is thus an
// ImageView with the same image lookup and remapping, while ItemRawView builds on RawImageView.
// The expansion comes after the includes because each base has to be complete when a class derives
// from it.
FOX_PICTURE_VIEWS(FOX_TABLE_VIEW_DECLARE)
FOX_CANVAS_GROUP_VIEWS(FOX_TABLE_VIEW_DECLARE)

}  // namespace fox::ui

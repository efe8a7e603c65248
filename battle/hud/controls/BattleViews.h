/*
 * Declares views that hold references to engine components and little other state. OnValidate,
 * where a view has it, fills references that are still empty, and RemapReferences hands each
 * stored reference to the given remap. A new engine::Ref member therefore has to be added to
 * RemapReferences as well, or the remap will not reach it.
 */
#pragma once

#include "battle/common/ui/HighlighterColors.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/render/LensFlare.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/views/GraphicColor.h"

// The small battle views that stand on their own: a team-coloured lens flare, a rotating art object
// and the author views of a credits block.
namespace fox::battle::hud {

class FlareView final : public core::View {
    FOX_CLASS(FlareView, "GamePlay.FlareView", core::View)
public:
    engine::Ref<engine::LensFlare> _LensFlare;
    HighlighterColors _HighlighterColors;

    // Null while no flare has been assigned or found.
    engine::LensFlare* LensFlare() const { return _LensFlare.get(); }
    void SetTeamColor(bool isAlly);
    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_LensFlare); }
};

// Turns about the vertical axis only, 134 degrees behind its target's own turn.
class ArtBlackBoxView final : public core::View {
    FOX_CLASS(ArtBlackBoxView, "GamePlay.ArtBlackBoxView", core::View)
public:
    static constexpr float kYawOffset = 134.0f;
    engine::Ref<engine::GameObject> RotateFollowTarget;

    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(RotateFollowTarget); }
};

// The colour component is looked up on the view's own object.
class AuthorAngleView final : public core::View {
    FOX_CLASS(AuthorAngleView, "GamePlay.Credits.AuthorAngleView", core::View)
public:
    engine::Ref<ui::GraphicColor> GraphicColor;
    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(GraphicColor); }
};

// Both references point to components of the view's own object; AuthorNameView finds this view
// among its children.
class AuthorBackgroundView final : public core::View {
    FOX_CLASS(AuthorBackgroundView, "GamePlay.Credits.AuthorBackgroundView", core::View)
public:
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<ui::GraphicColor> GraphicColor;
    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(RectTransform);
        remap(GraphicColor);
    }
};

// The text and the rectangle come from the view's own object, the background from a search through
// its children.
class AuthorNameView final : public core::View {
    FOX_CLASS(AuthorNameView, "GamePlay.Credits.AuthorNameView", core::View)
public:
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<AuthorBackgroundView> BackgroundView;
    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(Text);
        remap(RectTransform);
        remap(BackgroundView);
    }
};

}  // namespace fox::battle::hud

#pragma once

#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace fox::menu {

// The reward panel's card row, inside the reward block's horizontal scroll view.
class RewardContentView final : public core::View {
    FOX_CLASS(RewardContentView, "Menu.Features.Reward.RewardContentView", core::View)
public:
    engine::Ref<engine::ScrollRect> _ScrollRect;

    engine::RectTransform* RectTransform() const {
        return gameObject() ? gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_ScrollRect); }
};

// Where the reward panel's header goes.
class RewardInfoContentView final : public core::View {
    FOX_CLASS(RewardInfoContentView, "Menu.Features.Reward.RewardInfoContentView", core::View)
};

// A blurred background picture of the reward panel: its geometry is rebuilt for each reward shown.
class RewardBlurRawImageView final : public core::View {
    FOX_CLASS(RewardBlurRawImageView, "Menu.Features.Reward.RewardBlurRawImageView", core::View)
public:
    engine::Ref<engine::RawImage> _RawImage;

    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_RawImage); }
};

// The header of a reward with its text and the chosen card's icon; the case header counts its cells.
class RewardInfoView : public core::ViewsContainer {
    FOX_CLASS(RewardInfoView, "Menu.Features.Reward.RewardInfoView", core::ViewsContainer)
public:
    engine::Ref<engine::Text> _Text;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::ViewsContainer::RemapReferences(remap);
        remap(_Text);
    }
};
class CaseRewardInfoView final : public RewardInfoView {
    FOX_CLASS(CaseRewardInfoView, "Menu.Features.Reward.CaseRewardInfoView", RewardInfoView)
};

// A choice of the advert reward choice panel.
class RewardChooseView final : public core::ViewsContainer {
    FOX_CLASS(RewardChooseView, "Menu.Features.Reward.RewardChooseView", core::ViewsContainer)
};

}  // namespace fox::menu

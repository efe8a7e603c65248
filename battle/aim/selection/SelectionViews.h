#pragma once

#include <cstdint>
#include <string>

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Text.h"
#include "ui/input/FeedbackViews.h"
#include "ui/views/ImageView.h"
#include "ui/views/PictureViews.h"
#include "ui/views/StandardTextView.h"

namespace fox::battle::aim {

// The ammunition of an item node: the count in the clip (or of the consumable) and the amount left.
// Texts and colour are written only when they change.
class AmmoView final : public core::View {
    FOX_CLASS(AmmoView, "AmmoView", core::View)
public:
    engine::Ref<engine::Text> CurrentCount;
    engine::Ref<engine::Text> Amount;
    engine::Color NormalCountColor{1, 1, 1, 1};
    engine::Color LowCountColor{1, 0.3f, 0.2f, 1};
    // While pressed the feedback owns the count's colour.
    engine::Ref<ui::FeedbackBase> PressFeedback;

    void set_CurrentCount(std::int32_t value);
    void set_Amount(std::int32_t value);
    void set_LowAmmoColor(bool low);

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    std::int32_t PrevCount = -1;
    std::int32_t PrevVal = -1;
    engine::Color PrevColor{-1, -1, -1, -1};
};

class AmmoTextView final : public ui::StandardTextView {
    FOX_CLASS(AmmoTextView, "AmmoTextView", ui::StandardTextView)
};

// The background of an item node, coloured by the low-ammo warning: the interface's picture view.
using BackgroundView = ui::BackgroundView;

}  // namespace fox::battle::aim

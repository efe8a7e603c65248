#pragma once

#include <memory>
#include <string>

#include "battle/common/damage/DamageDataGroups.h"
#include "battle/common/ui/ViewController.h"
#include "engine/core/Ref.h"
#include "ui/views/StripeView.h"
#include "ui/views/UnitInfoViews.h"

namespace fox::battle {

// A unit's health and armour on a health view: the bars with their expected-heal bars, the stripe
// marks (set up once, from the equipped set's maxima) and the side's colours.
class HealthViewUpdateController final : public ViewController {
public:
    static constexpr float kMinHpProgress = 0.01f;

    // The view's progress views in order: health, expected health, expected armour, armour.
    HealthViewUpdateController(ui::HealthView* view, std::shared_ptr<HealthDataGroup> group,
                               bool minHp = false);

    void ReassignDataGroup(std::shared_ptr<HealthDataGroup> group) { _HealthDataGroup = std::move(group); }
    const std::shared_ptr<HealthDataGroup>& DataGroup() const { return _HealthDataGroup; }
    // The four bars.
    void Update() override;
    // The plate's health count (the death panel's killer), within the unit's maximum.
    void Refresh();

    // (max health, max armour) of the group's equipped set; 0 without a table.
    static float MaxHealthOf(const HealthDataGroup& group);
    static float MaxArmorOf(const HealthDataGroup& group);

private:
    engine::Ref<ui::HealthView> _HealthView;
    std::shared_ptr<HealthDataGroup> _HealthDataGroup;
    engine::Ref<ui::ProgressView> _HealthProgressView;
    engine::Ref<ui::ProgressView> _HealthExpectedView;
    engine::Ref<ui::ProgressView> _ArmorExpectedView;
    engine::Ref<ui::ProgressView> _ArmorProgressView;
    engine::Ref<ui::HealthStripeView> _HealthStripeView;
    engine::Ref<ui::ArmorStripeView> _ArmorStripeView;
    bool _MinHp;
};

// A unit's name over its head in its side's colour; bots get a mark while marking is on.
class NameViewController final : public ViewController {
public:
    static constexpr const char* kBotMark = "<color=yellow>[B]</color>";

    NameViewController(ui::UnitNameView* view, std::shared_ptr<shared::protocol::NameData> name, bool isAlly);
    void MarkBots(bool on);
    void Dispose() override;

private:
    engine::Ref<ui::UnitNameView> _UnitNameView;
    std::shared_ptr<shared::protocol::NameData> _NameData;
};

}  // namespace fox::battle

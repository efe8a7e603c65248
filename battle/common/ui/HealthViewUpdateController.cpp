/*
 * Turns a unit's health records into bar fractions, stripe marks and a health count, and writes
 * its name over its head. The constructor finds the view's parts once, and Update then recomputes
 * the four bars from the data group on each call. Both bars and stripes take their maximum from
 * the equipped set through EquippedMaxOf. Missing views or records are skipped, so a plate may
 * carry just some of the parts.
 */
#include "battle/common/ui/HealthViewUpdateController.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "shared-logic/data/MaxHealthData.h"

namespace fox::battle {
namespace {

// Null when there is no table, no map, no entry for the equipped set or an empty entry. The
// pointer is borrowed from the group's table, so use it at once and do not store it.
const shared::protocol::MaxHealthData* EquippedMaxOf(const HealthDataGroup& group) {
    const auto& table = group.MaxHealthMapData;
    if (!table || !table->Map) return nullptr;
    // One look-up: the bars ask every frame.
    const auto* record = table->Map->TryGetValue(table->EquippedSetId);
    return record ? record->get() : nullptr;
}

// A bar and its expected bar; a maximum of 0 shows 0 for both.
void ShowBarPair(ui::ProgressView* bar, ui::ProgressView* expected, float max, float offset, float heal,
                 float expectedHeal, float low) {
    // The offset is healing minus damage. With max 100, heal 20 and damage 50 it is -30, so
    // current is 70 and the bar shows 0.7.
    const float current = std::max(max + offset, 0.0f);
    // The lower bound keeps a sliver visible: with low 0.01 a unit at 0 health still shows 1% of
    // the bar.
    const float progress = max > 0.0f ? std::clamp(current / max, low, 1.0f) : low;
    // Healing already received is part of current, so just the remainder is added. Continuing the
    // example, an expected heal of 35 gives (70 + 35 - 20) / 100 = 0.85, ahead of the bar's 0.7.
    const float pending = max > 0.0f ? std::clamp((current + expectedHeal - heal) / max, 0.0f, 1.0f) : 0.0f;
    if (bar) bar->set_Progress(progress);
    if (expected) expected->set_Progress(pending);
}

}  // namespace

float HealthViewUpdateController::MaxHealthOf(const HealthDataGroup& group) {
    const auto* max = EquippedMaxOf(group);
    return max ? max->MaxHealth : 0.0f;
}

float HealthViewUpdateController::MaxArmorOf(const HealthDataGroup& group) {
    const auto* max = EquippedMaxOf(group);
    return max ? max->MaxArmor : 0.0f;
}

HealthViewUpdateController::HealthViewUpdateController(ui::HealthView* view,
                                                       std::shared_ptr<HealthDataGroup> group, bool minHp)
    : _HealthView(view), _HealthDataGroup(std::move(group)), _MinHp(minHp) {
    if (!view) return;
    const auto bars = view->GetViews<ui::ProgressView>();
    // A view with fewer than four bars yields empty references here, which ShowBarPair passes
    // over.
    const auto at = [&bars](std::size_t i) {
        return engine::Ref<ui::ProgressView>(i < bars.size() ? bars[i] : nullptr);
    };
    _HealthProgressView = at(0);
    _HealthExpectedView = at(1);
    // The armour pair comes expected bar first, the reverse of the health pair; swapping these
    // indices would swap the two armour bars.
    _ArmorExpectedView = at(2);
    _ArmorProgressView = at(3);
    _HealthStripeView = engine::Ref<ui::HealthStripeView>(view->GetView<ui::HealthStripeView>());
    _ArmorStripeView = engine::Ref<ui::ArmorStripeView>(view->GetView<ui::ArmorStripeView>());
    if (!_HealthDataGroup) return;
    // Stripes and side colour are set here alone. ReassignDataGroup changes what the bars read but
    // leaves both as the first group set them.
    if (_HealthStripeView) _HealthStripeView->SetupValue(MaxHealthOf(*_HealthDataGroup));
    if (_ArmorStripeView) _ArmorStripeView->SetupValue(MaxArmorOf(*_HealthDataGroup));
    if (_HealthDataGroup->TeamData) view->TeamColorData.SetColor(_HealthDataGroup->TeamData->IsAlly());
}

void HealthViewUpdateController::Update() {
    if (!_HealthDataGroup || !_HealthDataGroup->HealthData) return;
    const auto& h = *_HealthDataGroup->HealthData;
    // One look-up of the equipped set for both bars: this runs for every unit every frame.
    const auto* max = EquippedMaxOf(*_HealthDataGroup);
    ShowBarPair(_HealthProgressView.get(), _HealthExpectedView.get(), max ? max->MaxHealth : 0.0f,
                h.Heal - h.HealthDamage, h.Heal, h.ExpectedHeal, _MinHp ? kMinHpProgress : 0.0f);
    // Armour has no minimum sliver, whatever _MinHp says: at 0 its bar is empty.
    ShowBarPair(_ArmorProgressView.get(), _ArmorExpectedView.get(), max ? max->MaxArmor : 0.0f,
                h.ArmorHeal - h.ArmorDamage, h.ArmorHeal, h.ExpectedArmorHeal, 0.0f);
}

void HealthViewUpdateController::Refresh() {
    if (!_HealthView || !_HealthDataGroup) return;
    const float max = MaxHealthOf(*_HealthDataGroup);
    float health = std::max(0.0f, _HealthDataGroup->Health());
    // A maximum of 0 means that it is unknown, so the count is then left uncapped instead of being
    // forced to 0.
    if (max > 0.0f) health = std::min(health, max);
    if (auto* text = _HealthView->HealthCountText.get()) text->set_text(std::to_string(std::lround(health)));
}

NameViewController::NameViewController(ui::UnitNameView* view,
                                       std::shared_ptr<shared::protocol::NameData> name, bool isAlly)
    : _UnitNameView(view), _NameData(std::move(name)) {
    if (!view) return;
    if (view->Text && _NameData && _NameData->Name) view->Text->set_text(*_NameData->Name);
    // The colour is applied even when there is no name or text to show.
    view->SetColor(isAlly);
}

void NameViewController::MarkBots(bool on) {
    if (!_UnitNameView || !_UnitNameView->Text) return;
    // Built from the record and not from the shown text, so repeated calls do not stack the mark.
    const std::string name = _NameData && _NameData->Name ? std::string(*_NameData->Name) : std::string();
    if (on) {
        _UnitNameView->Text->set_text(kBotMark + name);
        return;
    }
    // With marking off the name is shown in capitals, not as the constructor set it: "Rex" becomes
    // "REX". Conversion goes byte by byte, and the unsigned char parameter is needed because
    // toupper is undefined for negative values.
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    _UnitNameView->Text->set_text(upper);
}

void NameViewController::Dispose() {
    // Destroys the whole scene object of the name plate, not just the view component.
    if (_UnitNameView) engine::Object::Destroy(_UnitNameView->gameObject());
}

}  // namespace fox::battle

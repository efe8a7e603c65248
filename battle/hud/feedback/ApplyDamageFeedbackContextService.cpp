/*
 * Turns a damage signal into one played marker. Load fills the result tables, finds the marker
 * area and its containers, takes the templates from the pre-warm step and subscribes; unit signals
 * then supply the local player's id, and damage signals are matched against it. A matching signal
 * is reduced to one feedback type, whose template picks a free view from the pool or makes a new
 * one. Until the id is known, every damage signal is dropped.
 */
#include "battle/hud/feedback/ApplyDamageFeedbackContextService.h"

#include "battle/common/signals/BattleSignals.h"
#include "engine/animation/Animator.h"
#include "runtime/Format.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/IdIntData.h"
#include "ui/panels/PanelClasses.h"

namespace fox::battle::hud {

using core::HitFeedbackType;
using shared::protocol::DamageResultType;

namespace {
// Hashed once, so playing a marker does not hash the name each time.
const std::int32_t kPlayTrigger = engine::Animator::StringToHash("Play");
}

void ApplyDamageFeedbackContextService::Load() {
    // A lower number wins. The special kills at 0 beat the plain kill at 1, though all of them
    // show the same Kill marker.
    const struct {
        DamageResultType result;
        HitFeedbackType type;
        std::uint8_t priority;
    } table[] = {{DamageResultType::None, HitFeedbackType::None, 255},
                 {DamageResultType::SimpleHit, HitFeedbackType::Hit, 4},
                 {DamageResultType::ArmorBreak, HitFeedbackType::ArmorBreak, 2},
                 {DamageResultType::CriticalHit, HitFeedbackType::Critical, 3},
                 {DamageResultType::Kill, HitFeedbackType::Kill, 1},
                 {DamageResultType::GrenadeKill, HitFeedbackType::Kill, 0},
                 {DamageResultType::MeleeKill, HitFeedbackType::Kill, 0},
                 {DamageResultType::PistolKill, HitFeedbackType::Kill, 0},
                 {DamageResultType::TurretKill, HitFeedbackType::Kill, 0},
                 {DamageResultType::DroneKill, HitFeedbackType::Kill, 0}};
    // Filled before the panel is looked up, so FeedbackTypeOf works even when Load stops below for
    // want of a panel.
    for (const auto& row : table) {
        _ResultToType[row.result] = row.type;
        _Priority[row.result] = row.priority;
    }
    auto* panel = _GameUiService ? _GameUiService->GetPanel<ui::HitFeedbackPanel>() : nullptr;
    if (!panel) {
        _Logger->LogError("Cant find HitFeedbackPanel");
        // Leaves before subscribing, so without the panel no signal reaches this service.
        return;
    }
    auto* area = panel->gameObject()->GetComponentInChildren<HitFeedBackAreaView>(true);
    // Without an area the panel itself becomes the root for new markers, and no containers are
    // registered.
    _RootArea = area ? engine::Ref<engine::MonoBehaviour>(area) : engine::Ref<engine::MonoBehaviour>(panel);
    if (area)
        for (const auto& container : area->TypesContainer)
            if (container) _Containers[container->Type] = container;
    // A source handed in through UsePreWarm before Load is kept; the service is asked only when
    // there is none.
    if (!_PreWarm && _BattlePreWarmService)
        _PreWarm = _BattlePreWarmService->GetData<matchnet::ApplyDamageFeedbackPreWarmProcessor>();
    if (_PreWarm)
        for (const auto& [type, view] : _PreWarm->ResultFeedBackViewsResources()) _Templates[type] = view;

    links_ += _SignalBus->SubscribeScoped<matchnet::protocol::FeedBackSignal>(
        [this](const std::shared_ptr<matchnet::protocol::FeedBackSignal>& s) {
            if (s) OnFeedBackDemand(*s);
        },
        this);
    links_ += _SignalBus->SubscribeScoped<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) { OnUnit(s ? s->Data : nullptr); }, this);
    links_ += _SignalBus->SubscribeScoped<ChangeDriverSignal>(
        [this](const ChangeDriverSignal& s) { OnUnit(s.Data); }, this);
    CreateFeedbackPool();
}

void ApplyDamageFeedbackContextService::Unload() {
    links_.Reset();
}

void ApplyDamageFeedbackContextService::OnUnit(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    if (!unit) return;
    auto current = unit->GetData<shared::protocol::CurrentClientData>();
    auto id = unit->GetData<shared::protocol::IdIntData>();
    // Both the current-client mark and the id must be present. Created units and driver changes
    // both lead here, and the latest match replaces the id.
    if (current && current->IsCurrent() && id) _LocalPlayerId = id->Id;
}

HitFeedbackType ApplyDamageFeedbackContextService::FeedbackTypeOf(
    const matchnet::protocol::FeedBackSignal& signal) const {
    // Starts at the worst priority, so a result missing from the table, which also counts as 255,
    // can be chosen only when nothing better is in the list.
    std::uint8_t best = 255;
    DamageResultType chosen = DamageResultType::None;
    if (signal.ResultTypes)
        for (DamageResultType result : *signal.ResultTypes) {
            auto p = _Priority.find(result);
            const std::uint8_t priority = p == _Priority.end() ? 255 : p->second;
            // For SimpleHit, CriticalHit, ArmorBreak the priorities 4, 3, 2 each take over in turn
            // and ArmorBreak is shown. In the reverse order the first one stays, since 3 and 4 are
            // not at or below 2.
            if (priority <= best) {
                best = priority;
                chosen = result;
            }
        }
    auto type = _ResultToType.find(chosen);
    // A chosen result without a row in the table ends as None.
    return type == _ResultToType.end() ? HitFeedbackType::None : type->second;
}

void ApplyDamageFeedbackContextService::OnFeedBackDemand(const matchnet::protocol::FeedBackSignal& signal) {
    // Hits by other players, and signals without an author, end here without a log entry.
    if (!_LocalPlayerId || !signal.DamageAuthor || signal.DamageAuthor->Id != *_LocalPlayerId) return;
    const HitFeedbackType type = FeedbackTypeOf(signal);
    auto found = _Templates.find(type);
    if (found == _Templates.end() || !found->second) {
        _Logger->LogError(
            rt::Format("There is no resource for feedBacktype: <b>{0}</b>", core::HitFeedbackTypeName(type)));
        return;
    }
    // A busy type's new marker stays under the root area, unprepared.
    View* marker = _Pool.GetOrCreateObjectFromPool(found->second.get(), RootArea(), [type](View* view) {
        // A view is reused only if it is of this type and free, so a marker still playing is not
        // cut off by the next hit.
        return view->HitFeedbackType == type && view->IsFree();
    });
    if (!marker || !marker->Animator) return;
    marker->Animator->set_enabled(true);
    marker->Animator->SetTrigger(kPlayTrigger);
    // Counted only once the trigger is set; demands that returned earlier do not add to it.
    ++_Shown[type];
}

void ApplyDamageFeedbackContextService::CreateFeedbackPool() {
    // Without a pre-warmed pool the default one stays in place.
    if (!_PreWarm || !_PreWarm->FeedbackPool()) return;
    _Pool = core::Pool<View>(*_PreWarm->FeedbackPool(), [this](View* view) { PrepareFeedbackView(view); });
}

void ApplyDamageFeedbackContextService::PrepareFeedbackView(View* view) {
    auto container = _Containers.find(view->HitFeedbackType);
    // Checked before the view is touched, so one without a container is logged and left neither
    // reset, activated nor moved.
    if (container == _Containers.end() || !container->second) {
        _Logger->LogError(rt::Format("Dont have container for hit feedback type -={0}=-",
                                     core::HitFeedbackTypeName(view->HitFeedbackType)));
        return;
    }
    view->ResetView();
    view->gameObject()->SetActive(true);
    view->transform()->SetParent(container->second->transform(), false);
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::ApplyDamageFeedbackContextService)

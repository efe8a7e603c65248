/*
 * Shows a control point's state on its level view, its UI disc and its markers, all fed from one
 * shared ControlPointViewData. The level and UI controllers copy from it in Update, the marker
 * providers in RefreshData. The level controller also puts the TriggerView on the view, and
 * ControlPointMarkerController looks for that trigger when it sets the area's radius, so the order
 * in which the two are made can decide where the radius comes from.
 */
#include "battle/common/modes/ControlPointControllers.h"

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenRunner.h"
#include "match-network/protocol/controlpoints/AttackedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/CapturedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/NeutralStateDescriptor.h"
#include "match-network/protocol/controlpoints/OwnedByTeamStateDescriptor.h"

namespace fox::battle::modes {

using namespace shared::protocol;
using namespace matchnet::protocol;

// The keys are made once: a snapshot entry recolours every disc.
engine::Color GetNeutralColor() {
    static const std::string kNeutral = "Game/ControlPoint/Neutral_base";
    return RawColor(kNeutral);
}

// Only equality with the viewer's team counts: for ally team 1, team 1 gets the allied colour and
// 0, 2 or -1 (no holder) the hostile one.
engine::Color GetColorByTeamId(int allyTeamId, int teamId) {
    static const std::string kAllied = "Game/ControlPoint/Allied_base";
    static const std::string kHostile = "Game/UI/Hostile_base";
    return RawColor(allyTeamId == teamId ? kAllied : kHostile);
}

ControlPointLevelViewController::ControlPointLevelViewController(std::shared_ptr<ControlPointViewData> data,
                                                                 matchnet::ControlPointLevelView* view,
                                                                 Trigger onEnter, Trigger onExit,
                                                                 int allyTeamId)
    : ViewData(std::move(data)), View(view), _AllyTeamId(allyTeamId) {
    // A null view is allowed: no trigger, body or wrapper is made, and Update then only tracks
    // normalizedState.
    if (!view) return;
    auto* trigger = view->GetComponent<TriggerView>();
    // An existing TriggerView is reused and its callbacks are replaced below, so a view serves one
    // controller at a time.
    if (!trigger) trigger = view->gameObject()->AddComponent<TriggerView>();
    // Units carry no body of their own (their controller moves their colliders), and two colliders
    // without one never meet: the point's kinematic body makes its trigger see them.
    if (!view->GetComponent<engine::Rigidbody>())
        view->gameObject()->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
    trigger->OnEnter = std::move(onEnter);
    trigger->OnExit = std::move(onExit);
    _Trigger = engine::Ref<TriggerView>(trigger);
    wrapper_ = engine::Ref<ControlPointWrapper>(view->gameObject()->AddComponent<ControlPointWrapper>());
}

ControlPointLevelViewController::~ControlPointLevelViewController() {
    if (!_Trigger) return;
    // The trigger sits on the scene object and can outlast this controller. Functions that do
    // nothing, rather than empty ones, let it go on calling them.
    _Trigger->OnEnter = [](engine::GameObject*) {};
    _Trigger->OnExit = [](engine::GameObject*) {};
}

void ControlPointLevelViewController::Update() {
    if (wrapper_) {
        wrapper_->CurrentCapturePoint = ViewData->ControlPointsFillAmount;
        // The descriptor's text is made once per descriptor received.
        if (ViewData->Descriptor.get() != wrappedDescriptor_) {
            wrappedDescriptor_ = ViewData->Descriptor.get();
            // Null both without a descriptor and for one that is not an rt::Object; the text is
            // then empty.
            const auto* text = dynamic_cast<const rt::Object*>(wrappedDescriptor_);
            wrapper_->StateDescriptor = text ? text->ToString() : std::string();
        }
    }
    const DescriptorInfo& d = ViewData->DescriptorKind;
    // Gives 0 for neutral, 1 for a capture by the ally team and -1 for one by another team or
    // without a holder. In other states neither branch runs and the last value stays, so a point
    // at 1 remains at 1 until it is neutral or captured again.
    if (d.Present && d.State == PointState::Neutral)
        normalizedState = 0.0f;
    else if (d.State == PointState::Captured)
        normalizedState = d.Holder == _AllyTeamId ? 1.0f : -1.0f;
    if (View) View->SetNormalizedState(normalizedState);
}

ControlPointUiViewController::ControlPointUiViewController(std::shared_ptr<ControlPointViewData> data,
                                                           ControlPointUiView* view, int allyTeamId)
    : ViewData(std::move(data)), View(view), _AllyTeamId(allyTeamId) {
    if (!View) return;
    // The first amount is set at once; only later changes are animated by Update.
    View->set_Progress(ViewData->ControlPointsFillAmount);
    View->set_PointName(ViewData->Name);
}

ControlPointUiViewController::~ControlPointUiViewController() {
    // A started tween runs on its own and would keep filling the disc after its controller is
    // gone.
    if (_Tween && _Tween->IsActive()) _Tween->Kill();
}

void ControlPointUiViewController::Update() {
    if (!View) return;
    const DescriptorInfo& d = ViewData->DescriptorKind;
    // No descriptor: none; neutral: the neutral colour; otherwise the holder's (or owner's) side.
    const int kind = !d.Present ? 0 : d.State == PointState::Neutral ? 1 : 2;
    const int team = kind == 2 && d.Holder ? *d.Holder : -1;
    // The colour is set only when the kind or the team differs from the last one: a change of
    // holder from team 1 to team 2 recolours the disc, a repeated snapshot does not.
    if (kind != coloredKind_ || team != coloredTeam_) {
        coloredKind_ = kind;
        coloredTeam_ = team;
        const engine::Color none(0, 0, 0, 0);
        View->set_Color(kind == 0   ? none
                        : kind == 1 ? GetNeutralColor()
                                    : GetColorByTeamId(_AllyTeamId, team));
    }
    const float target = ViewData->ControlPointsFillAmount;
    const bool running = _Tween && _Tween->IsActive();
    // The same target again: the running fill already heads there (or the disc stands there).
    if (target == tweenTarget_ && (running || View->Progress() == target)) return;
    // Two fills must not fight over the disc: the new one takes over from where the last one stands.
    if (running) _Tween->Kill();
    tweenTarget_ = target;
    // The tween's function holds its own reference to the view instead of this controller, and
    // checks it on each step because the view may be destroyed during the fill.
    engine::Ref<ControlPointUiView> view = View;
    // Starts from the progress now shown, not from the old target. From 0.2 to 0.6 the disc stands
    // at 0.4 halfway; if 0.8 arrives then, the new fill runs from 0.4 to 0.8.
    _Tween =
        engine::Tweens::Float(View->Progress(), ViewData->ControlPointsFillAmount, 1.0f, [view](float v) {
            if (view) view->set_Progress(v);
        });
    _Tween->SetEase(engine::Ease::Linear).SetLink(View.get());
}

// An unknown name gives the MarkerWidget base type, so the caller gets a usable reference either
// way.
const rt::Type& MarkerWidgetTypeNamed(const char* fullName) {
    const rt::Type* type = rt::Type::Find(fullName);
    return type ? *type : rt::TypeOf<core::MarkerWidget>();
}

// Updates the marker's data in place, and what a branch does not set keeps its earlier value:
// without a descriptor both ownership flags stay, and a neutral point leaves IsAlliedOwner alone.
void ControlPointProviderBase::RefreshData(ControlPointMarkerData& data) {
    data.WorldPosition = transform()->position();
    if (!ControlledData) return;
    data.FillAmount = ControlledData->ControlPointsFillAmount;
    data.PointLabel = ControlledData->Name;
    const auto* d = ControlledData->Descriptor.get();
    if (!d) return;
    using namespace matchnet::protocol;
    const std::uint8_t ally = ControlledData->AllyTeamId;
    if (dynamic_cast<const NeutralStateDescriptor*>(d)) {
        data.IsCaptured = false;
    } else if (const auto* owned = dynamic_cast<const OwnedByTeamStateDescriptor*>(d)) {
        data.IsCaptured = true;
        data.IsAlliedOwner = ally == owned->OwnerTeamId;
    } else if (const auto* captured = dynamic_cast<const CapturedByTeamStateDescriptor*>(d)) {
        data.IsCaptured = true;
        data.IsAlliedOwner = ally == captured->CapturedTeamId;
    } else if (const auto* attacked = dynamic_cast<const AttackedByTeamStateDescriptor*>(d)) {
        // A point under attack counts as not captured but still carries the side of its
        // CapturedTeamId.
        data.IsAlliedOwner = ally == attacked->CapturedTeamId;
        data.IsCaptured = false;
    }
}

// The marker shows by default; a missing health group or missing scale data does not hide it, only
// a set HideCPMarker does.
bool ControlPointMarkerProvider::GetVisibility() {
    const auto* group = ControlledData ? ControlledData->HealthDataGroup.get() : nullptr;
    return !(group && group->UIScaleData && group->UIScaleData->HideCPMarker);
}

void MiniMapControlPointAreaMarkerProvider::RefreshData(ControlPointMarkerData& data) {
    ControlPointProviderBase::RefreshData(data);
    if (!ControlledData) return;
    data.Radius = ControlledData->ControlPointRadius;
    const auto* d = ControlledData->Descriptor.get();
    // A null descriptor fails both casts, so it needs no check. Owned and attacked points match
    // neither and keep their last NormalizedState.
    if (dynamic_cast<const matchnet::protocol::NeutralStateDescriptor*>(d)) {
        data.NormalizedState = 0.0f;
    } else if (const auto* captured =
                   dynamic_cast<const matchnet::protocol::CapturedByTeamStateDescriptor*>(d)) {
        data.NormalizedState = captured->CapturedTeamId == ControlledData->AllyTeamId ? 1.0f : -1.0f;
    }
}

// Puts three providers on one holder object, all reading the same data. The ally team is stored as
// a byte, so it has to lie within 0 to 255.
ControlPointMarkerController::ControlPointMarkerController(const std::shared_ptr<ControlPointViewData>& data,
                                                           matchnet::ControlPointLevelView* view,
                                                           int allyTeamId) {
    auto* holder =
        engine::GameObject::Create("MarkerProvider for CP " + std::to_string(data->ControlPointId));
    // The marker floats 4 units above the view: (10, 0, 5) becomes (10, 4, 5). Without a view the
    // holder stays where it was created.
    if (view) holder->transform()->set_position(view->transform()->position() + engine::Vector3(0, 4, 0));
    _MarkerProvider =
        engine::Ref<ControlPointMarkerProvider>(holder->AddComponent<ControlPointMarkerProvider>());
    _MarkerProvider->ControlledData = data;
    data->AllyTeamId = static_cast<std::uint8_t>(allyTeamId);
    data->WorldPosition = holder->transform()->position();
    holder->AddComponent<MiniMapControlPointAreaMarkerProvider>()->ControlledData = data;
    if (view) {
        auto* trigger = view->GetComponent<TriggerView>();
        auto* capsule = trigger ? dynamic_cast<engine::CapsuleCollider*>(trigger->Collider.get()) : nullptr;
        // The capsule's radius ties the minimap area to the trigger that units enter. With no
        // trigger yet, or a collider of another shape, the view's own Radius is used.
        data->ControlPointRadius = capsule ? capsule->radius() : view->Radius;
    }
    holder->AddComponent<MiniMapControlPointMarkerProvider>()->ControlledData = data;
}

}  // namespace fox::battle::modes

FOX_TYPE(fox::battle::modes::ControlPointMarkerProvider)
FOX_TYPE(fox::battle::modes::ControlPointWrapper)
FOX_TYPE(fox::battle::modes::MiniMapControlPointAreaMarkerProvider)
FOX_TYPE(fox::battle::modes::MiniMapControlPointMarkerProvider)
FOX_TYPE(fox::battle::modes::TriggerView)

FOX_TYPE(fox::battle::modes::ControlPointMarkerData)
FOX_TYPE(fox::battle::modes::ControlPointProviderBase)
FOX_TYPE(fox::battle::modes::MiniMapControlPointProviderBase)

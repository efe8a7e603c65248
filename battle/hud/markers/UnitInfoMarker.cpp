/*
 * Shows, fades and scales one unit's over-head widget. The controller's constructor collects the
 * widget's parts and fills a table that says which of them each combination of four flags shows.
 * Update only decides whether the unit lies in the camera's view cone and leaves the answer in
 * _IsDisabling. LateUpdate then derives size and opacity from the distance, runs the part
 * controllers and lets ApplyState build the flags, find their row and move the parts' alphas one
 * step, so Update has to come first for the answer to be current.
 */
#include "battle/hud/markers/UnitInfoMarker.h"

#include <algorithm>
#include <cmath>

#include "core/logging/ConsoleLog.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "match-network/items/AvatarsData.h"

namespace fox::battle::hud {
namespace {

int UnitMarkerFlagHash(bool b) {
    return b ? 1 : 0;
}

const char* UnitMarkerJsonBool(bool b) {
    return b ? "true" : "false";
}

}  // namespace

// Multiplication binds tighter than ^, so each flag is xored in after the earlier ones were
// multiplied. Enemy, visible, no aim, direct vision gives 397 ^ 1 = 396, then 396 * 397 = 157212,
// then 157212 * 397 ^ 1 = 62413165.
int UnitInfoMarkerState::Hash() const {
    return ((UnitMarkerFlagHash(IsEnemy) * 397 ^ UnitMarkerFlagHash(IsVisible)) * 397 ^
            UnitMarkerFlagHash(IsAutoAimTarget)) *
               397 ^
           UnitMarkerFlagHash(IsDirectVision);
}

std::string UnitInfoMarkerState::ToJson() const {
    return std::string("{\"IsAutoAimTarget\":") + UnitMarkerJsonBool(IsAutoAimTarget) +
           ",\"IsEnemy\":" + UnitMarkerJsonBool(IsEnemy) + ",\"IsVisible\":" + UnitMarkerJsonBool(IsVisible) +
           ",\"IsDirectVision\":" + UnitMarkerJsonBool(IsDirectVision) + "}";
}

// Each part is held twice: the raw holder answers whether it belongs to this container, the Ref
// whether its object still exists. A null part stays null in all three arrays, which is how table
// rows leave parts out.
UnitMarkerContainer::UnitMarkerContainer(ui::ArrowView* arrow, ui::AvatarView* avatar, ui::HealthView* health,
                                         ui::UnitNameView* name)
    : _Views{engine::Ref<core::View>(arrow), engine::Ref<core::View>(avatar), engine::Ref<core::View>(health),
             engine::Ref<core::View>(name)},
      _Holders{arrow, avatar, health, name} {
    for (std::size_t i = 0; i < _Holders.size(); ++i)
        if (_Holders[i]) _Groups[i] = engine::Ref<engine::CanvasGroup>(_Holders[i]->GetCanvasGroup());
}

ui::ICanvasGroupHolder* UnitMarkerContainer::operator[](int index) const {
    if (index < 0 || index >= 4) return nullptr;
    const auto i = static_cast<std::size_t>(index);
    // A part destroyed with its scene object (a disposed name) is no holder any more.
    return _Views[i] ? _Holders[i] : nullptr;
}

AvatarViewController::AvatarViewController(ui::AvatarView* view,
                                           std::shared_ptr<shared::protocol::AvatarData> avatar)
    : _AvatarView(view), _AvatarData(std::move(avatar)) {
    if (!view || !view->Image || !_AvatarData) return;
    view->Image->set_sprite(matchnet::AvatarsData().GetAvatarSprite(_AvatarData->AvatarId));
}

// Returning early for a null widget or unit leaves _Views empty, and LateUpdate stops at that.
UnitInfoMarkerViewController::UnitInfoMarkerViewController(std::shared_ptr<HealthDataGroup> unit,
                                                           std::shared_ptr<NewVisibilityData> sight,
                                                           CameraProvider camera,
                                                           std::shared_ptr<HealthShowDataGroup> localShow,
                                                           core::UnitInfoView* widget,
                                                           engine::Transform* parent, bool markBots)
    : _UnitInfoView(widget),
      _CameraDataProvider(std::move(camera)),
      _HealthDataGroup(std::move(unit)),
      _Sight(std::move(sight)),
      _HealthShowDataGroup(std::move(localShow)),
      _MarkBots(markBots) {
    if (!widget || !_HealthDataGroup) return;
    if (parent) widget->transform()->SetParent(parent, true);
    if (_HealthDataGroup->ViewData)
        if (auto view = _HealthDataGroup->ViewData->CastView<UnitViewData>(); view && view->Root)
            _UnitViewTransform = engine::Ref<engine::Transform>(view->Root->transform());
    _CameraDataValue = engine::Ref<engine::Camera>(_CameraDataProvider ? _CameraDataProvider() : nullptr);
    widget->InitData(_CameraDataValue.get(), _UnitViewTransform.get());
    _UnitInfoPanelRectTransform =
        engine::Ref<engine::RectTransform>(widget->gameObject()->GetComponent<engine::RectTransform>());
    if (_CameraDataValue) _CameraTransform = engine::Ref<engine::Transform>(_CameraDataValue->transform());

    _HealthView = engine::Ref<ui::HealthView>(widget->GetView<ui::HealthView>());
    _NameView = engine::Ref<ui::UnitNameView>(widget->GetView<ui::UnitNameView>());
    _ArrowView = engine::Ref<ui::ArrowView>(widget->GetView<ui::ArrowView>());
    _AvatarView = engine::Ref<ui::AvatarView>(widget->GetView<ui::AvatarView>());
    ui::ArrowView* arrow = _ArrowView.get();
    ui::AvatarView* avatar = _AvatarView.get();
    ui::HealthView* health = _HealthView.get();
    ui::UnitNameView* name = _NameView.get();
    _Views.emplace(arrow, avatar, health, name);

    // Keys list enemy, visible, aim, direct vision: the constructor's order, not that of the
    // struct's fields. {true, true, false, true} gets index 8 + 4 + 1 = 13 from ConvertToIndex and
    // shows only the arrow. Rows with four nulls are needed as well: they fade everything out,
    // while a combination without a row stops the fades where they are.
    auto& table = _DictionaryActiveViewsInStates;
    table.Add({true, true, true, true}, UnitMarkerContainer(arrow, avatar, health, name));
    table.Add({true, true, false, true}, UnitMarkerContainer(arrow, nullptr, nullptr, nullptr));
    table.Add({true, false, false, false}, UnitMarkerContainer(nullptr, nullptr, nullptr, nullptr));
    table.Add({true, false, true, false}, UnitMarkerContainer(nullptr, nullptr, nullptr, nullptr));
    table.Add({true, true, true, false}, UnitMarkerContainer(nullptr, nullptr, nullptr, nullptr));
    table.Add({true, true, false, false}, UnitMarkerContainer(nullptr, nullptr, nullptr, nullptr));
    table.Add({false, true, false, true}, UnitMarkerContainer(arrow, avatar, health, name));
    table.Add({false, false, false, false}, UnitMarkerContainer(nullptr, nullptr, nullptr, name));

    const bool isAlly = _HealthDataGroup->TeamData && _HealthDataGroup->TeamData->IsAlly();
    _Controllers.push_back(std::make_unique<HealthViewUpdateController>(health, _HealthDataGroup, false));
    auto nameController = std::make_unique<NameViewController>(name, _HealthDataGroup->NameData, isAlly);
    // The raw pointer outlives the move because the object stays on the heap, owned by
    // _Controllers. MarkBots below needs it set.
    _NameController = nameController.get();
    _Controllers.push_back(std::move(nameController));
    MarkBots(_MarkBots);
    _Controllers.push_back(std::make_unique<AvatarViewController>(avatar, _HealthDataGroup->AvatarData));
}

// The driver type is read only during this call, so the mark does not follow a later change until
// the next call.
void UnitInfoMarkerViewController::MarkBots(bool on) {
    _MarkBots = on;
    const bool bot = _HealthDataGroup && _HealthDataGroup->DriverData &&
                     _HealthDataGroup->DriverData->DriverType == shared::protocol::DriverType::Bot;
    if (_NameController) _NameController->MarkBots(on && bot);
}

// Gives the squared distance, to be compared with squared distances. Without a camera it is 0, as
// if the unit stood at the camera.
float UnitInfoMarkerViewController::GetMagnitudeToCamera(const engine::Vector3& position) const {
    engine::Transform* camera = _CameraTransform.get();
    return camera ? (position - camera->position()).sqrMagnitude() : 0.0f;
}

void UnitInfoMarkerViewController::Update() {
    const auto* scale = _HealthDataGroup ? _HealthDataGroup->UIScaleData.get() : nullptr;
    engine::Transform* unit = _UnitViewTransform.get();
    engine::Transform* camera = _CameraTransform.get();
    if (!scale || !unit || !camera) {
        _IsDisabling = true;
        return;
    }
    const engine::Vector3 toAim = unit->position() + _Vector3 - camera->position();
    const engine::Vector3 forward = camera->forward();
    // The angle between them below the cone's: as the cosine above the cone's cosine.
    if (scale->WidgetVisibilityAngle != coneAngle_) {
        coneAngle_ = scale->WidgetVisibilityAngle;
        coneCos_ = std::cos(std::clamp(coneAngle_, 0.0f, 180.0f) * engine::Mathf::Deg2Rad);
    }
    const float dot = engine::Vector3::Dot(toAim, forward);
    const float lengths = std::sqrt(toAim.sqrMagnitude() * forward.sqrMagnitude());
    // Comparing dot with the cosine times the lengths needs neither normalising nor an arc cosine.
    // The angle counts from the view axis to one side: at 60 the cosine is 0.5, so a point 10
    // ahead and 10 aside gives 10 > 0.5 * 14.14 and is in view. As dot must be positive, angles
    // over 90 act like 90.
    const bool inView = scale->ShowUnitMarker && dot > 0.0f && lengths > 0.0f && dot > coneCos_ * lengths &&
                        coneAngle_ > 0.0f;
    _IsDisabling = !inView;
}

void UnitInfoMarkerViewController::LateUpdate() {
    if (!_Views || !_HealthDataGroup) return;
    const auto* scale = _HealthDataGroup->UIScaleData.get();
    if (!scale) return;
    // The camera may come after the unit (a rig made later): taken as soon as there is one.
    if (!_CameraDataValue && _CameraDataProvider) {
        if (engine::Camera* camera = _CameraDataProvider()) {
            _CameraDataValue = engine::Ref<engine::Camera>(camera);
            _CameraTransform = engine::Ref<engine::Transform>(camera->transform());
            if (_UnitInfoView) _UnitInfoView->InitData(camera, _UnitViewTransform.get());
        }
    }
    if (!_Views->Inited()) _Views->Init(scale->LerpTime);

    float t = 0;
    if (engine::Transform* unit = _UnitViewTransform.get()) {
        const float d2 = GetMagnitudeToCamera(unit->position());
        const float full2 = scale->FullSizeDist * scale->FullSizeDist;
        const float min2 = scale->MinSizeDist * scale->MinSizeDist;
        // t runs from 0 at FullSizeDist to 1 at MinSizeDist, over squared distances. With 10 and
        // 30, a unit 20 away gets (400 - 100) / (900 - 100) = 0.375, not 0.5. Equal distances
        // would divide by zero, so they switch in one step.
        t = min2 != full2 ? engine::Mathf::Clamp01((d2 - full2) / (min2 - full2))
                          : (d2 > full2 ? 1.0f : 0.0f);
    }
    // With t = 0.375 and MinUISize 0.6 the size is 0.6 + 0.4 * 0.625 = 0.85.
    const float size = engine::Mathf::Lerp(scale->MinUISize, 1.0f, 1.0f - t);
    if (_UnitInfoView) _UnitInfoView->transform()->set_localScale({size, size, size});
    _MaxAlpha = std::min(engine::Mathf::Lerp(scale->MinOpacity, 1.0f, 1.0f - t), scale->MaxOpacity);

    for (const auto& controller : _Controllers) controller->Update();
    const bool isAlly = _HealthDataGroup->TeamData && _HealthDataGroup->TeamData->IsAlly();
    ApplyState(isAlly);
    if (_ArrowView) _ArrowView->TeamColorData.SetColor(isAlly);
}

void UnitInfoMarkerViewController::ApplyState(bool isAlly) {
    auto& state = _CurrentInfoMarkerState;
    if (_IsDisabling) {
        // This combination, index 12, has a row without parts. It stands for "out of view"
        // whatever the unit's side, so CurrentState then reports an enemy even for an ally.
        state = UnitInfoMarkerState(true, true, false, false);
    } else {
        const auto* scale = _HealthDataGroup->UIScaleData.get();
        const auto* sight = _Sight.get();
        const bool killer = scale && scale->IsKiller;
        state.IsAutoAimTarget = (scale && scale->HPBarVisible) || killer;
        state.IsEnemy = !isAlly;
        state.IsVisible = (sight && sight->IsVisible) || killer;
        state.IsDirectVision = (sight && sight->IsDirectVision) || killer;
    }
    const UnitMarkerContainer* entry = nullptr;
    if (!_DictionaryActiveViewsInStates.TryGetValue(state, entry)) {
        // Without a row there is no target, so the parts keep their alphas. Clearing settled_
        // makes the next state that has a row run its fades.
        settled_ = false;
        if (!reportedMissing_ || !(*reportedMissing_ == state))
            core::ConsoleLog::LogError(kNoStateError + state.ToJson());
        reportedMissing_ = state;
        return;
    }
    reportedMissing_.reset();
    const bool dead = _HealthDataGroup->DeathData && _HealthDataGroup->DeathData->IsDead;
    // Exact comparison works because settledAlpha_ is a copy of _MaxAlpha. While this returns
    // early, an alpha written from elsewhere is not put back.
    if (settled_ && settledState_ == state && settledAlpha_ == _MaxAlpha && settledDead_ == dead) return;
    const float dt = engine::Time::deltaTime();
    bool moving = false;
    for (int i = 0; i < 4; ++i) {
        engine::CanvasGroup* group = _Views->Group(i);
        if (!group) continue;
        // The loop covers all four parts of the widget, so those the row leaves out fade to 0.
        // Death sends every part there, whatever the row holds.
        const float target = entry->Holds(i) && !dead ? _MaxAlpha : 0.0f;
        const float current = group->alpha();
        if (std::fabs(target - current) > engine::Mathf::Epsilon) {
            float next = _Views->Interpolator(i).Interpolate(target, current, dt);
            // The fade's end lands on the target, not on its rounding beside it.
            if (std::fabs(target - next) <= kArrivedAlpha) next = target;
            group->set_alpha(next);
            // Judged after the snap: with target 0.9, a step to 0.899995 has become 0.9 and no
            // longer counts as moving.
            moving = moving || std::fabs(target - next) > engine::Mathf::Epsilon;
        }
    }
    settled_ = !moving;
    settledState_ = state;
    settledAlpha_ = _MaxAlpha;
    settledDead_ = dead;
}

// Only deactivates the widget's object; the references and part controllers stay until this
// controller is destroyed.
void UnitInfoMarkerViewController::Dispose() {
    if (_UnitInfoView) _UnitInfoView->gameObject()->SetActive(false);
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::HealthShowDataGroup)

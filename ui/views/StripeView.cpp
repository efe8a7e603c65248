/*
 * Keeps a row of pooled stripes in step with a bar's value. SetupValue gives back surplus stripes,
 * borrows the missing ones, sets the share of the bar they span, then turns the layout group on
 * and starts a routine that turns it off later. Awake takes the pool from the global container
 * unless one is already set; without a pool no stripe can be added.
 */
#include "ui/views/StripeView.h"

#include <cmath>

#include "core/di/ContainerHolder.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace fox::ui {

void StripeView::OnValidate() {
    _LayoutGroup = engine::Ref<engine::HorizontalOrVerticalLayoutGroup>(
        GetComponent<engine::HorizontalOrVerticalLayoutGroup>());
}

void StripeView::Awake() {
    if (!core::ContainerHolder::Exists()) return;
    auto global = core::ContainerHolder::Container();
    if (!_Pool && global->IsRegistred<core::UnityComponentPoolContainer>())
        _Pool = global->Resolve<core::UnityComponentPoolContainer>();
}

// With 25000 points per stripe, a value of 60000 gives n = 2 and a right anchor of 50000 / 60000,
// about 0.83; the last 10000 points get no stripe.
void StripeView::SetupValue(float value) {
    // A value of 0 (no armour) has no stripes; the anchor covers the bar rather than dividing by it.
    const int n =
        value > 0.0f && _ValuePerStripe > 0.0f ? static_cast<int>(std::floor(value / _ValuePerStripe)) : 0;
    while (static_cast<int>(_StripeItem.size()) > n) {
        if (core::StripeItemView* stripe = _StripeItem.back().get()) {
            if (_Pool) {
                _Pool->Push(stripe, rt::TypeOf<core::StripeItemView>());
            } else {
                stripe->gameObject()->SetActive(false);
            }
        }
        _StripeItem.pop_back();
    }
    while (static_cast<int>(_StripeItem.size()) < n && _Pool) {
        auto* stripe = _Pool->Pop<core::StripeItemView>();
        // When the pool yields nothing the row stays shorter than n, though the anchor below is
        // still worked out from n.
        if (!stripe) break;
        engine::Transform* t = stripe->transform();
        t->SetParent(transform(), false);
        t->set_localScale({1, 1, 1});
        t->set_localRotation(engine::Quaternion::identity);
        stripe->gameObject()->SetActive(true);
        _StripeItem.emplace_back(stripe);
    }
    if (auto* rect = GetComponent<engine::RectTransform>())
        rect->set_anchorMax({n > 0 ? _ValuePerStripe * static_cast<float>(n) / value : 1.0f, 1.0f});
    if (_LayoutGroup) _LayoutGroup->set_enabled(true);
    core::ICoroutineExecutor* executor = _Executor;
    // A switch-off still pending from an earlier setup would cut the new layout period short, so
    // it is stopped first. The stop goes to the executor set now, which must be the one that
    // started the routine.
    if (_DisableRoutine.running()) {
        if (executor) {
            executor->StopCoroutine(_DisableRoutine);
        } else {
            StopCoroutine(_DisableRoutine);
        }
    }
    _DisableRoutine =
        executor ? executor->StartCoroutine(DisableLayoutLater()) : StartCoroutine(DisableLayoutLater());
}

engine::Coroutine StripeView::DisableLayoutLater() {
    // The routine may run on another host: it reaches this view only through a handle.
    const engine::Ref<StripeView> self(this);
    co_await engine::WaitForSeconds(kLayoutSeconds);
    if (self && self->_LayoutGroup) self->_LayoutGroup->set_enabled(false);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::ArmorStripeView)
FOX_TYPE(fox::ui::HealthStripeView)
FOX_TYPE(fox::ui::StripeView)

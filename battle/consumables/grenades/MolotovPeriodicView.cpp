/*
 * Times the ground fire with two delayed calls and keeps its mesh equal to the one the base class
 * bends to the ground.
 */
#include "battle/consumables/grenades/MolotovPeriodicView.h"

#include "engine/tween/TweenRunner.h"

namespace fox::battle::consumables {

MolotovPeriodicView::MolotovPeriodicView() {
    for (const char* name : {"Show", "Hide"}) Hashes[name] = engine::Animator::StringToHash(name);
}

void MolotovPeriodicView::Init(float size, float lifetime) {
    PeriodicVisualView::Init(size, lifetime);
    // A second Init would otherwise leave the earlier timers running.
    StopTweens();
    // Unscaled, as the fire's own particles run.
    _StartSkipTween = engine::Tweens::DelayedCall(kShowDelay, [this] { Trigger("Show"); });
    _StartSkipTween->SetLink(this);
    // Counted from Init, not from Show: a lifetime of 5 shows at 0.1 s and hides at 5 s.
    _BottomFireTween = engine::Tweens::DelayedCall(lifetime, [this] { Trigger("Hide"); });
    _BottomFireTween->SetLink(this);
}

void MolotovPeriodicView::ModifyMesh() {
    // The base must bend the mesh first; Mesh() is its result.
    PeriodicVisualView::ModifyMesh();
    if (_BottomFireMesh) _BottomFireMesh->sharedMesh = Mesh();
}

void MolotovPeriodicView::OnDisable() {
    PeriodicVisualView::OnDisable();
    if (_BottomFireMesh) _BottomFireMesh->sharedMesh = DefaultMesh;
    StopTweens();
}

void MolotovPeriodicView::Trigger(const char* name) {
    if (_BottomFireAnimator) _BottomFireAnimator->SetTrigger(Hashes[name]);
}

// Also clears the pointers, so repeated calls do nothing.
void MolotovPeriodicView::StopTweens() {
    if (_BottomFireTween) _BottomFireTween->Kill();
    if (_StartSkipTween) _StartSkipTween->Kill();
    _BottomFireTween = _StartSkipTween = nullptr;
}

}  // namespace fox::battle::consumables

FOX_TYPE(fox::battle::consumables::MolotovPeriodicView)

/*
 * Queues the achievements granted to the local player and plays them as banners, using one tween
 * sequence per banner. A network signal fills the queue, which is sorted by priority, and
 * TryPlayAchievement takes the front entry if no banner holds the slot. The sequence frees the
 * slot shortly after its banner starts to leave and calls TryPlayAchievement again, so the queue
 * drains itself while two banners may overlap. The local unit must have been announced first,
 * since achievements are matched against its id. Sequences call back into the service, so they are
 * killed on Unload and on destruction.
 */
#include "battle/hud/notifications/AchievementContextService.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/libraries/IconLibraries.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "match-network/prewarm/processors/AchievementPreWarmProcessor.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/modules/keys/KeysModule.h"
#include "ui/panels/AchievementPanel.h"

namespace fox::battle::hud {

namespace {

constexpr const char* kAchievementTextKey = "Common/Achievement/";

// An empty path gives a null sprite without asking Resources.
engine::Sprite* AchievementIconSprite(std::string_view icon) {
    const std::string path = core::IconLibraries::Instance().GetIcon(icon, core::IconSizeType::Default);
    return path.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(path);
}

void SetBannerOpacity(core::AchievementView* banner, float alpha) {
    if (!banner) return;
    if (auto* group = banner->GetComponent<engine::CanvasGroup>()) group->set_alpha(alpha);
}

// The length of the first clip of the animator whose name ends with `suffix`; 0 without one.
float BannerClipLength(engine::Animator* animator, std::string_view suffix) {
    // A missing animator or controller yields 0 as well. The sequence then has no entry or exit
    // time but still holds and moves on to the next banner.
    if (!animator || !animator->runtimeAnimatorController()) return 0.0f;
    for (const auto& clip : animator->runtimeAnimatorController()->animationClips())
        if (clip && clip->name.ends_with(suffix)) return clip->length;
    return 0.0f;
}
}  // namespace

AchievementContextService::~AchievementContextService() {
    // The sequences' callbacks capture this, so none may outlive the service, even if Unload was
    // not called.
    KillSequences();
}

void AchievementContextService::Load() {
    auto& bus = *_SignalBus;
    bus.Subscribe<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (s && s->Data) OnUnitCreated(s->Data);
        },
        this);
    bus.Subscribe<matchnet::protocol::AchievementNetworkSignal>(
        [this](const std::shared_ptr<matchnet::protocol::AchievementNetworkSignal>& s) {
            if (s) OnAchievements(*s);
        },
        this);
    auto* panel = _UiService ? _UiService->GetPanel<ui::AchievementPanel>() : nullptr;
    _AchievementAreaView = engine::Ref<ui::AchievementAreaView>(
        panel ? panel->GetComponentInChildren<ui::AchievementAreaView>(true) : nullptr);
    const auto keys = _SharedLogic ? _SharedLogic->GetModule<shared::KeysModule>() : nullptr;
    // Places in the match come from the keys module, not from the network signal. They are
    // republished as the same local signal but never shown as a banner.
    if (keys && keys->PlaceInMatchAdded) {
        placeInMatch_ = keys->PlaceInMatchAdded->SubscribeScoped(
            [this](const std::string& place) { _SignalBus->FireSignal(AchievementLocalSignal{place}); });
    }
    // A step handed over through UsePreWarm wins over the one held by the battle's pre-warm
    // service. It has to be set before Load to have an effect.
    const auto* prewarm = _PreWarm ? _PreWarm
                          : _BattlePreWarmService
                              ? _BattlePreWarmService->GetData<matchnet::AchievementPreWarmProcessor>()
                              : nullptr;
    if (prewarm) {
        _AchievementViewResource = engine::Ref<core::AchievementView>(prewarm->AchievementViewResource());
        if (prewarm->AchievementPool())
            _Pool = std::make_unique<core::Pool<core::AchievementView>>(
                *prewarm->AchievementPool(),
                _AchievementAreaView ? _AchievementAreaView->transform() : nullptr);
    }
    // TryPlayAchievement calls the pool without a null check, so an empty one is made when nothing
    // was pre-warmed.
    if (!_Pool) _Pool = std::make_unique<core::Pool<core::AchievementView>>();
}

void AchievementContextService::Unload() {
    KillSequences();
    placeInMatch_.Reset();
}

void AchievementContextService::KillSequences() {
    // The member is emptied before Kill runs, so a second call finds nothing to do.
    if (_Seq) std::exchange(_Seq, nullptr)->Kill();
    if (leaving_) std::exchange(leaving_, nullptr)->Kill();
}

void AchievementContextService::OnUnitCreated(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    auto current = unit->GetData<shared::protocol::CurrentClientData>();
    auto id = unit->GetData<shared::protocol::IdIntData>();
    if (current && current->IsCurrent() && id) _UserId = id->Id;
}

std::int32_t AchievementContextService::PriorityOf(std::uint8_t type) const {
    // A kind the config does not price sorts last.
    if (!_PointsValuesConfig || !_PointsValuesConfig->Dictionary)
        return std::numeric_limits<std::int32_t>::max();
    // Lower numbers play first: with priorities 3, 1 and one kind not in the config, the order is
    // 1, 3, then the unpriced one.
    const auto* found =
        _PointsValuesConfig->Dictionary->TryGetValue(static_cast<shared::protocol::PointType>(type));
    return found ? found->Priority : std::numeric_limits<std::int32_t>::max();
}

void AchievementContextService::OnAchievements(const matchnet::protocol::AchievementNetworkSignal& signal) {
    // Until the local unit is known, _UserId is -1 and the whole signal is dropped, not kept for
    // later.
    if (!signal.AchievementDatas || _UserId < 0) return;
    bool added = false;
    for (const auto& data : *signal.AchievementDatas) {
        if (!data || !data->Author || data->Author->Id != _UserId) continue;
        const std::string_view name =
            PointTypeName(static_cast<shared::protocol::PointType>(data->AchievementType));
        // A type without a name has no text key or icon, so it is logged and left out of both the
        // queue and the republished signals.
        if (name.empty()) {
            if (_Logger)
                _Logger->LogWarning("Unknown achievement type " + std::to_string(data->AchievementType) +
                                    " skipped");
            continue;
        }
        _AchievementDatas.push_back(data);
        added = true;
        // Fired at once in the order received, whatever priority the banner has and however long
        // it waits.
        _SignalBus->FireSignal(AchievementLocalSignal{std::string(name)});
    }
    if (!added) return;
    // Stable, so achievements of equal priority keep their order of arrival. The sort covers
    // entries still waiting from earlier signals, but not the banner already playing, which has
    // left the queue.
    std::stable_sort(_AchievementDatas.begin(), _AchievementDatas.end(),
                     [this](const auto& a, const auto& b) {
                         return PriorityOf(a->AchievementType) < PriorityOf(b->AchievementType);
                     });
    // Does nothing while a banner holds the slot; that banner's sequence will start the next one.
    TryPlayAchievement(true);
}

void AchievementContextService::TryPlayAchievement(bool isFirstTake) {
    if (_AchievementDatas.empty() || !_VacantAchievement) return;
    _VacantAchievement = false;
    const auto data = _AchievementDatas.front();
    _AchievementDatas.pop_front();
    engine::Transform* area = _AchievementAreaView ? _AchievementAreaView->transform() : nullptr;
    core::AchievementView* current = _CurrentAchievement.get();
    core::AchievementView* banner =
        _AchievementViewResource || current
            ? _Pool->GetOrCreateObjectFromPool(_AchievementViewResource.get(), area,
                                               [current](core::AchievementView* v) { return v != current; })
            : nullptr;
    if (!banner) {
        // Nothing to show it on: the next one may start.
        _VacantAchievement = true;
        // The entry taken above is lost. Each call removes one, so the recursion ends at the
        // latest when the queue is empty.
        TryPlayAchievement(false);
        return;
    }
    _CurrentAchievement = engine::Ref<core::AchievementView>(banner);
    banner->gameObject()->SetActive(true);
    // A pooled banner was left at opacity 0 by the end of its last sequence.
    SetBannerOpacity(banner, 1.0f);
    const std::string name(PointTypeName(static_cast<shared::protocol::PointType>(data->AchievementType)));
    const std::string key = kAchievementTextKey + name;
    if (banner->AchievementText)
        banner->AchievementText->set_text(_Localization ? _Localization->Get(key) : key);
    banner->SetIcon(AchievementIconSprite(name));
    banner->SetAge(0.0f, isFirstTake);
    engine::Animator* animator = banner->GetComponentInChildren<engine::Animator>(true);
    if (animator) animator->SetTrigger("ToIn");
    // The hold begins at 70% of the entry clip. With an IN clip of 1.0 s and an OUT clip of 0.5 s,
    // ToOut fires at 0.7 + 0.4 = 1.1 s, the next banner may start at 1.2 s, and this one is hidden
    // at 1.7 s.
    const float in = BannerClipLength(animator, "IN") * 0.7f;
    const float out = BannerClipLength(animator, "OUT");

    engine::Ref<core::AchievementView> view(banner);
    engine::Ref<engine::Animator> animatorRef(animator);
    // When called from the running sequence's own callback, the move keeps that sequence alive so
    // it can finish its exit. A sequence still in leaving_ is given up for it.
    if (_Seq) {
        if (leaving_) leaving_->Kill();
        leaving_ = std::move(_Seq);
    }
    auto seq = engine::Tweens::Sequence();
    // The callback is held by the tween, so it takes a raw pointer; a shared one would make the
    // tween own itself.
    engine::Tween* raw = seq.get();
    seq->OnUpdate([raw, view, in, out, isFirstTake] {
        if (!view) return;
        const float t = raw->elapsed();
        // Age runs from 0 to 0.5 during the entry, rests at 0.5, and goes on to 1 during the exit.
        // With in = 0.7 and out = 0.5, it is 0.25 at 0.35 s and 0.75 at 1.45 s.
        float age = 0.5f;
        if (t < in) {
            age = 0.5f * t / in;
        } else if (t > in + kHold + kOutDelay) {
            // Without an exit clip the age jumps to 1, which also avoids dividing by zero.
            age = out > 0.0f ? std::min(1.0f, 0.5f + 0.5f * (t - in - kHold - kOutDelay) / out) : 1.0f;
        }
        view->SetAge(age, isFirstTake);
    });
    seq->AppendInterval(in)
        .AppendCallback([view, isFirstTake] {
            if (view) view->SetAge(0.5f, isFirstTake);
        })
        .AppendInterval(kHold)
        .AppendCallback([animatorRef] {
            if (animatorRef) animatorRef->SetTrigger("ToOut");
        })
        .AppendInterval(kOutDelay)
        .AppendCallback([this] {
            // The slot is freed before the exit ends, so the next banner enters while this one
            // leaves.
            _VacantAchievement = true;
            TryPlayAchievement(false);
        })
        .AppendInterval(out)
        .AppendCallback([view, isFirstTake] {
            if (!view) return;
            view->SetAge(1.0f, isFirstTake);
            SetBannerOpacity(view.get(), 0.0f);
        });
    _Seq = std::move(seq);
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::AchievementContextService)

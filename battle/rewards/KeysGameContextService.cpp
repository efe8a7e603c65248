/*
 * Gathers the local player's achievements during the battle, requests their reward when the final
 * ratings arrive, and plays the result on the rewarding panel. The path runs from OnAchievements
 * through EndGameRatingsSignalHandler to CreateKeysViewData, which fires the request; OnKeysAdded
 * then turns the granted amounts into card data and stores the show as an action. Entering the
 * rewarding state runs that action: cards appear one after another, then the soft currency and key
 * counters run up. _KeysViewData and _Index drive the cards, _SoftToAdd and _EarnedKeys the
 * counters.
 */
#include "battle/rewards/KeysGameContextService.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>

#include "battle/common/signals/RewardSignals.h"
#include "battle/common/ui/GameUiStates.h"
#include "core/libraries/IconLibraries.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "match-network/protocol/definitions/IntExtension.h"
#include "match-network/state/DataCreatedSignal.h"
#include "runtime/Format.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/PointType.h"
#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/modules/league/League.h"
#include "shared-logic/modules/league/LeagueModule.h"
#include "shared-logic/modules/league/SubLeague.h"
#include "shared-logic/signals/AddAchievementKeysSharedLogicSignal.h"
#include "ui/palette/PalleteColor.h"
#include "ui/views/ExperienceCountView.h"
#include "ui/views/GraphicColor.h"
#include "ui/views/ImageView.h"
#include "ui/views/StandardCountView.h"
#include "ui/views/StandardDescriptionView.h"

namespace fox::battle::rewards {

namespace {

constexpr const char* kAchievementsFolder = "Prefabs/UI/Achievements/";
constexpr const char* kAchievement = "Achievement";
constexpr const char* kNoValue = "--";

// The default for SpriteOf. An icon the library has no path for gives null, which OnKeysAdded logs
// without dropping the card.
engine::Sprite* IconSprite(const std::string& icon) {
    const std::string path = core::IconLibraries::Instance().GetIcon(icon, core::IconSizeType::Default);
    return path.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(path);
}

// Half-way values go to the even neighbour, as the counters round.
std::int32_t RoundToEven(float value) {
    // 2.5 becomes 2 and 3.5 becomes 4; nearbyint follows the current rounding mode, which is
    // half-to-even by default.
    return static_cast<std::int32_t>(std::nearbyint(value));
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void Show(ui::StandardTextView* view, std::int32_t value) {
    if (view) view->set_Text(matchnet::protocol::IntExtension::ToCachedString(value));
}

// The colour component on the view's own object (a copied canvas's handle may name the template's).
void MarkCompleted(ui::StandardTextGraphicColor* view) {
    auto* color = view ? view->GetComponent<ui::GraphicColor>() : nullptr;
    if (!color) return;
    color->Color = std::make_shared<ui::PalleteColor>(KeysGameContextService::kCompletedColor);
    color->Refresh();
}

}  // namespace

KeysGameContextService::~KeysGameContextService() = default;

void KeysGameContextService::Load() {
    _RewardingPanel =
        engine::Ref<RewardingPanel>(_GameUiService ? _GameUiService->GetPanel<RewardingPanel>() : nullptr);
    // Everything below needs the panel, so without it the service stays unsubscribed and shows no
    // rewards.
    if (!_RewardingPanel) {
        _Logger->LogError("Cant find RewardingPanel");
        return;
    }
    _SignalBus->Subscribe<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(
        [this](const std::shared_ptr<matchnet::DataCreatedSignal<shared::protocol::UnitData>>& s) {
            OnUnitCreated(s->Data);
        },
        this);
    _SignalBus->Subscribe<matchnet::protocol::AchievementNetworkSignal>(
        [this](const std::shared_ptr<matchnet::protocol::AchievementNetworkSignal>& s) {
            OnAchievements(*s);
        },
        this);
    _SignalBus->Subscribe<EndGameRatingsSignal>(
        [this](const EndGameRatingsSignal& s) { EndGameRatingsSignalHandler(s); }, this);
    _SignalBus->Subscribe<UIAnimationSpeedUp>([this](const UIAnimationSpeedUp&) { OnSpeedUp(); }, this);

    _KeysGameController = std::make_unique<KeysGameController>(_RewardingPanel.get());
    _AchievementDatas.clear();
    if (_KeysGlobalContextService) {
        // The subscription is held in keysAdded_ because its callback captures this; Unload lets
        // go of it.
        keysAdded_ = _KeysGlobalContextService->KeysAdded.Subscribe(
            [this](const std::vector<shared::AchievementKeysData>& data, std::int32_t earned,
                   std::int32_t bonus) { OnKeysAdded(data, earned, bonus); });
    }

    // The true argument includes inactive children, so the views are found even while parts of the
    // panel are hidden.
    _BattleKeysView =
        engine::Ref<BattleKeysView>(_RewardingPanel->GetComponentInChildren<BattleKeysView>(true));
    _RewardSoftView =
        engine::Ref<ui::RewardSoftView>(_RewardingPanel->GetComponentInChildren<ui::RewardSoftView>(true));
    _AchievementHostView = engine::Ref<ui::AchievementsHostView>(
        _RewardingPanel->GetComponentInChildren<ui::AchievementsHostView>(true));
    // Loaded once here; ShowAchievement makes a copy of it for each card.
    if (_ResourceLoaderService)
        _AchievementResourceReference = engine::Ref<core::SceneObjectReference>(
            _ResourceLoaderService->LoadResource<core::SceneObjectReference>(kAchievementsFolder,
                                                                             kAchievement));

    if (_KeysGlobalContextService) _KeysGlobalContextService->UpdateLastKeysAmount();
    // Settings already present are kept; otherwise they come from the settings service, or from
    // defaults when there is no such service.
    if (!_RewardVisualSettings)
        _RewardVisualSettings = _SettingsGameService
                                    ? _SettingsGameService->GetSettings<RewardingVisualSettings>()
                                    : std::make_shared<RewardingVisualSettings>();
    rewardPerformDelay_ = _RewardVisualSettings->RewardPerformDelay;
    if (!SpriteOf) SpriteOf = IconSprite;
    // Baseline for the new-league check in CreateKeysViewData, so it has to be read at load and
    // not when the battle ends.
    leagueLevelAtLoad_ = CurrentLeagueLevel();

    if (_GameUiService) {
        uiListener_ = _GameUiService->AddStateChangeListener(
            [this](const std::shared_ptr<GameUiState>&, const std::shared_ptr<GameUiState>& entered) {
                // The listener hears of every state change; only entering a RewardingState starts
                // the show.
                if (entered && dynamic_cast<RewardingState*>(entered.get())) OnRewardingStateEnter();
            });
    }
    // Placeholders that stay until StartCounters writes numbers. With no cards to show, the
    // counters never start and these remain.
    if (_BattleKeysView) _BattleKeysView->set_Text(kNoValue);
    if (_RewardSoftView) _RewardSoftView->set_Text(kNoValue);
}

void KeysGameContextService::Unload() {
    keysAdded_.Reset();
    if (_GameUiService && uiListener_) _GameUiService->RemoveStateChangeListener(uiListener_);
    uiListener_ = 0;
    // The tweens call back into this object, so none may outlive the unload.
    for (auto* tween : {&_Sequence, &_AchievementTween, &_KeysTween, &_SoftTween}) {
        if (*tween) (*tween)->Kill(false);
        tween->reset();
    }
}

void KeysGameContextService::OnUnitCreated(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    if (!unit) return;
    auto current = unit->GetData<shared::protocol::CurrentClientData>();
    // The id remembered here decides whose achievements count. Units that are not the current
    // client's leave it untouched.
    if (current && current->IsCurrent()) _UserId = unit->GetData<shared::protocol::IdIntData>();
}

void KeysGameContextService::OnAchievements(const matchnet::protocol::AchievementNetworkSignal& signal) {
    // Achievements that arrive before the local unit is known are dropped, not queued.
    if (!signal.AchievementDatas || !_UserId) return;
    // The signal can carry other players' achievements too; entries without an author are skipped.
    // Repeats of one kind are kept, and each becomes a point of its own in the request.
    for (const auto& data : *signal.AchievementDatas)
        if (data && data->Author && data->Author->Id == _UserId->Id) _AchievementDatas.push_back(data);
}

void KeysGameContextService::EndGameRatingsSignalHandler(const EndGameRatingsSignal& signal) {
    // Offline matches send no reward request.
    if (_ClientMatchData && _ClientMatchData->OfflineMode) return;
    std::int32_t index = -1;
    std::int32_t allies = 0;
    // The place is the local player's position among allies, in the order of the ratings. For an
    // ally, an enemy, then the local player, the enemy is skipped, one ally has been counted, so
    // index is 1 and place 2. The ally test comes first, so a local entry not marked as an ally is
    // not found; index then stays -1 and place is 0.
    for (const UnitRatingData& rating : signal.Ratings) {
        if (!rating.IsAlly) continue;
        if (rating.IsLocalPlayer) {
            index = allies;
            break;
        }
        ++allies;
    }
    const std::int32_t place = index + 1;
    // The rules refuse any other place (the command would fail): a ranking without the local player
    // or a side of more than five earns nothing.
    if (place < 1 || place > 5) {
        _Logger->LogError(rt::Format("Local player place in team is {0}: no battle keys", place));
        return;
    }
    CreateKeysViewData(static_cast<shared::MatchResult>(signal.MatchResult), place, signal.League);
}

void KeysGameContextService::CreateKeysViewData(shared::MatchResult result, std::int32_t place,
                                                std::int32_t league) {
    // Cleared before the request is fired, since OnKeysAdded appends to this list and could be
    // called while the signal is still being handled.
    _KeysViewData.clear();
    std::vector<shared::protocol::PointType> points;
    std::string text;
    for (const auto& data : _AchievementDatas) {
        points.push_back(static_cast<shared::protocol::PointType>(data->AchievementType));
        if (!text.empty()) text += ", ";
        text += std::to_string(data->AchievementType);
    }
    _Logger->Log("Points is: " + text);
    // A ranking that names no league (0: levels start at 1) is compared to the level the battle
    // started with, so that an unchanged league never counts as a new one.
    const std::int32_t before = league != 0 ? league : leagueLevelAtLoad_;
    auto request = std::make_shared<shared::AddAchievementKeysSharedLogicSignal>();
    request->Points = std::move(points);
    request->MatchResult = result;
    request->PlaceInTeam = place;
    // With a signal league of 4 and a current level of 5 this is true. With a signal league of 0,
    // a level of 5 at load and 5 now, it is false.
    request->IsNewLeague = CurrentLeagueLevel() != before;
    _SignalBus->FireSignal(request);
}

void KeysGameContextService::OnKeysAdded(const std::vector<shared::AchievementKeysData>& data,
                                         std::int32_t earned, std::int32_t bonus) {
    const auto& keysData = _KeysGlobalContextService ? _KeysGlobalContextService->ClientKeysData() : nullptr;
    for (const shared::AchievementKeysData& entry : data) {
        // Covers both a kind missing from the dictionary and one stored with a null definition.
        // Such an entry gets no card, and its soft currency is left out of the total as well.
        const auto* found = keysData ? keysData->AchievementKeysDefByType.TryGetValue(entry.Type) : nullptr;
        if (!found || !*found) {
            _Logger->LogError("No keys definition for achievement " +
                              std::string(shared::EnumName(entry.Type)));
            continue;
        }
        const shared::AchievementKeysDef& def = **found;
        const std::string icon = def.Icon.ValueOr(std::string());
        engine::Sprite* sprite = SpriteOf ? SpriteOf(icon) : nullptr;
        if (!sprite) _Logger->LogWarning("Cant get sprite for <b>" + icon + "</b>");
        // Amounts in the entry are per achievement: 10 soft with a count of 3 adds 30. The card
        // stores the multiplied totals, and keeps the count only for its "x3" suffix.
        _SoftToAdd += entry.Soft * entry.Count;
        _KeysViewData.push_back(KeyViewData{engine::Ref<engine::Sprite>(sprite),
                                            def.Name.ValueOr(std::string()), entry.Keys * entry.Count,
                                            entry.Soft * entry.Count, entry.Exp * entry.Count, entry.Count});
    }
    // The key counter runs to this amount as it was reported, not to a sum over the cards.
    _EarnedKeys = earned;
    _BonusKeys = bonus;
    auto experience = _SharedLogic ? _SharedLogic->GetModule<shared::ExperienceModule>() : nullptr;
    _Logger->Log(
        rt::Format("Add battle keys {0} for level {1}", earned, experience ? experience->Level() : 0));
    // Only stored here, because the rewarding screen may not be open yet; OnRewardingStateEnter
    // runs it.
    _RewardingVisualAction = [this] { ShowRewardsIfAny(); };
    _SignalBus->FireSignal(
        CurrencyGainLocalSignal{"CURRENCY_SOFT", CurrencySourceGain::BattleReward, "", _SoftToAdd});
}

void KeysGameContextService::OnRewardingStateEnter() {
    if (!_RewardingVisualAction) return;
    // Taken out and cleared before the call, so entering the state again does not replay the
    // rewards. The explicit nullptr is needed because a moved-from std::function is not guaranteed
    // to be empty.
    auto action = std::move(_RewardingVisualAction);
    _RewardingVisualAction = nullptr;
    action();
}

void KeysGameContextService::ShowRewardsIfAny() {
    if (!_KeysViewData.empty()) CreateAchievement();
}

// Shows the cards as a chain: each step shows the card at _Index, advances, and either calls this
// method again for the next one or starts the counters. With three cards, the first appears at
// once, the second and third each after one delay, and the counters start together with the third.
void KeysGameContextService::CreateAchievement() {
    _AchievementsStarted = true;
    auto next = [this] {
        if (_Index < _KeysViewData.size()) ShowAchievement(_KeysViewData[_Index]);
        ++_Index;
        if (_Index < _KeysViewData.size())
            CreateAchievement();
        else
            StartCounters();
    };
    // The first card comes at once; a tween would only start on the next frame.
    if (_Index == 0) {
        next();
        return;
    }
    // The delay is read when each card is scheduled, so a speed-up shortens the waits that follow
    // and not the one already running.
    _AchievementTween = engine::Tweens::DelayedCall(rewardPerformDelay_, next, true);
}

void KeysGameContextService::ShowAchievement(const KeyViewData& data) {
    engine::GameObject* source =
        _AchievementResourceReference ? _AchievementResourceReference->_Reference() : nullptr;
    // A missing template or host skips the card only; the chain in CreateAchievement still
    // advances and reaches the counters.
    if (!source || !_AchievementHostView) return;
    // Passing false keeps the template's local placement under the host instead of its world
    // position.
    engine::GameObject* card = engine::Object::Instantiate(source, _AchievementHostView->transform(), false);
    if (!card) return;
    if (auto* group = card->GetComponent<engine::CanvasGroup>()) group->set_alpha(1.0f);
    if (auto* animator = card->GetComponent<engine::Animator>()) animator->SetTrigger("ToIn");
    Show(card->GetComponentInChildren<ui::StandardCountView>(true), data.Soft);
    Show(card->GetComponentInChildren<ui::ExperienceCountView>(true), data.Exp);
    // The copy's own image: the view's handle may still name the template's.
    if (auto* view = card->GetComponentInChildren<ui::ImageView>(true))
        if (auto* image = view->GetComponent<engine::Image>()) image->set_sprite(data.Sprite.get());
    if (auto* description = card->GetComponentInChildren<ui::StandardDescriptionView>(true)) {
        const std::string name = Upper(_Localization ? _Localization->Get(data.Name) : data.Name);
        // A count of 1 gives no suffix, a count of 3 gives "x3".
        const std::string suffix = data.Count < 2 ? std::string() : "x" + std::to_string(data.Count);
        try {
            // The text on the card prefab is itself the format, with {0} for the name and {1} for
            // the suffix. Each card is a fresh copy, so the placeholders are still there to fill.
            description->set_Text(rt::Format(description->Text(), name, suffix));
        } catch (const std::exception& e) {
            _Logger->LogError(std::string("Achievement description is no format: ") + e.what());
        }
    }
}

// Runs both counters side by side from 0 to their totals. The tween itself goes from 0 to 1 and is
// scaled by the total: at 0.25 a total of 30 is 7.5 and shows 8. The totals are copied into the
// callbacks, so later changes to the fields do not move a running counter.
void KeysGameContextService::StartCounters() {
    _ScoreStarted = true;
    const std::int32_t soft = _SoftToAdd;
    const std::int32_t keys = _EarnedKeys;
    _SoftTween = engine::Tweens::Float(0.0f, 1.0f, kCounterDuration, [this, soft](float v) {
        Show(_RewardSoftView.get(), RoundToEven(v * static_cast<float>(soft)));
    });
    // Completion writes the integer total directly, so the final number does not depend on float
    // rounding, and recolours the text as finished.
    _SoftTween->SetUnscaled().OnComplete([this, soft] {
        MarkCompleted(_RewardSoftView.get());
        Show(_RewardSoftView.get(), soft);
    });
    _KeysTween = engine::Tweens::Float(0.0f, 1.0f, kCounterDuration, [this, keys](float v) {
        Show(_BattleKeysView.get(), RoundToEven(v * static_cast<float>(keys)));
    });
    _KeysTween->SetUnscaled().OnComplete([this, keys] {
        MarkCompleted(_BattleKeysView.get());
        Show(_BattleKeysView.get(), keys);
    });
}

void KeysGameContextService::OnSpeedUp() {
    // Dropping the flag makes further speed-ups leave the delay alone until CreateAchievement sets
    // it again for the next card. A delay of 0.9 becomes 0.3.
    if (_AchievementsStarted) {
        rewardPerformDelay_ /= 3.0f;
        _AchievementsStarted = false;
    }
    if (_ScoreStarted) {
        // The counters are asked to finish here, unlike in Unload, where they are stopped without
        // completing.
        if (_SoftTween) _SoftTween->Kill(true);
        if (_KeysTween) _KeysTween->Kill(true);
        _ScoreStarted = false;
        rewardPerformDelay_ *= 3.0f;
    }
}

std::int32_t KeysGameContextService::CurrentLeagueLevel() const {
    auto leagues = _SharedLogic ? _SharedLogic->GetModule<shared::LeagueModule>() : nullptr;
    // 0 stands for no league, both without the module and when the score reaches no level.
    if (!leagues) return 0;
    // The level the score reaches now, found as the rules find the current league.
    const auto level = leagues->LeagueAt(leagues->Scores());
    return level ? level->Id : 0;
}

}  // namespace fox::battle::rewards

FOX_TYPE(fox::battle::rewards::KeysGameContextService)

/*
 * Turns the match's network signals into a kill feed, a table of counters per unit and the local
 * player's score. Unit creation fills maps of names, teams and avatars keyed by unit id; each mode
 * snapshot then builds feed lines from those maps and copies its counters into the shared table. A
 * unit has to be created before an event that mentions it, or the line shows a placeholder name in
 * black. The feed reuses its views, and a coroutine per line takes the line away again.
 */
#include "battle/modes/statistics/PlayerStatisticContextService.h"

#include <algorithm>

#include "battle/common/modes/IntStrings.h"
#include "battle/common/modes/ModeViews.h"
#include "core/utils/PlayerNameText.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "match-network/protocol/events/DefaultEvent.h"
#include "match-network/protocol/events/SuicideEvent.h"
#include "match-network/protocol/events/WeaponKillEvent.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/DeathStatisticsNetworkSignal.h"
#include "match-network/state/DataCreatedSignal.h"
#include "match-network/state/ModeSnapshotSubscriptions.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::battle::modes {

using namespace shared::protocol;
using namespace matchnet::protocol;

namespace {

// What the statistics read of a unit.
class StatisticUnitDataGroup final : public matchnet::protocol::DataGroup {
    FOX_INLINE_CLASS(StatisticUnitDataGroup, "GamePlay.Statistics.StatisticUnitDataGroup",
                     matchnet::protocol::DataGroup)
public:
    // Each of these may be null after filling, which the readers check. The unit's id is not
    // declared here but comes from the base group.
    std::shared_ptr<shared::protocol::TeamData> TeamData;
    std::shared_ptr<shared::protocol::NameData> NameData;
    std::shared_ptr<shared::protocol::AvatarData> AvatarData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    FOX_DATA_GROUP(StatisticUnitDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup),
                   FOX_GROUP_FIELD(TeamData), FOX_GROUP_FIELD(NameData), FOX_GROUP_FIELD(AvatarData),
                   FOX_GROUP_FIELD(CurrentClientData))
};

void Place(core::EventLogView* view, float y) {
    if (auto* rect = view->GetComponent<engine::RectTransform>())
        rect->set_anchoredPosition(engine::Vector2(0, y));
    else
        view->transform()->set_localPosition(engine::Vector3(0, y, 0));
}

// Without a RectTransform the height is 0, and lines are then spaced by the line distance alone.
float HeightOf(core::EventLogView* view) {
    auto* rect = view->GetComponent<engine::RectTransform>();
    return rect ? rect->rect().height : 0.0f;
}

}  // namespace

// With a null container both score views are null and Process writes nothing.
PersonalStatsProcessor::PersonalStatsProcessor(KillerInfoView* viewsContainer)
    : _ViewsContainer(viewsContainer),
      _MyScore(viewsContainer ? viewsContainer->GetView<ui::MyScoreView>() : nullptr),
      _EnemyScore(viewsContainer ? viewsContainer->GetView<ui::EnemyScoreView>() : nullptr) {}

void PersonalStatsProcessor::Process(std::int32_t myScore, std::int32_t enemyScore) {
    if (_MyScore) _MyScore->set_Text(IntString(myScore));
    if (_EnemyScore) _EnemyScore->set_Text(IntString(enemyScore));
}

EventProcessor::EventProcessor(std::shared_ptr<core::ICoroutineExecutor> routines,
                               engine::Transform* rootArea, core::EventLogView* resource)
    : _RoutineExecutor(std::move(routines)), _RootArea(rootArea), _Resource(resource) {}

// A waiting Expire still uses this object when it resumes, so the running ones must be stopped
// before the members are destroyed.
EventProcessor::~EventProcessor() {
    if (_RoutineExecutor)
        for (const auto& r : _Routines)
            if (r.running()) _RoutineExecutor->StopCoroutine(r);
}

// An inactive scene object marks a pooled view as free, so hiding a view is what returns it to the
// pool. The pool grows to the largest number of lines shown at once and is not shrunk.
core::EventLogView* EventProcessor::Take() {
    for (const auto& v : _Pool)
        if (v && !v->gameObject()->activeSelf()) {
            v->gameObject()->SetActive(true);
            return v.get();
        }
    core::EventLogView* view = nullptr;
    if (_Resource)
        view = engine::Object::Instantiate(_Resource.get(), _RootArea.get());
    else
        view = engine::GameObject::Create("EventLog", _RootArea.get())->AddComponent<core::EventLogView>();
    // The new view must be active, or the next call would take it for a free one while its line is
    // still showing.
    view->gameObject()->SetActive(true);
    _Pool.emplace_back(view);
    return view;
}

void EventProcessor::Process(const std::vector<EventItemData>& lines) {
    for (const EventItemData& data : lines) {
        core::EventLogView* view = Take();
        // The height is measured once, on the first view taken, and applies to every later line
        // whatever its text.
        if (!hasLineHeight_) {
            _LineHeight = HeightOf(view);
            hasLineHeight_ = true;
        }
        view->AssociateData(data);
        _EventLines.push_back({engine::Ref<core::EventLogView>(view), data});
        // Without an executor no timer starts, and lines stay in the feed.
        if (_RoutineExecutor) {
            // Handles of finished timers are dropped before a new one is added, so the list does
            // not grow with the length of the battle.
            std::erase_if(_Routines, [](const engine::CoroutineHandle& h) { return !h.running(); });
            _Routines.push_back(_RoutineExecutor->StartCoroutine(Expire(view)));
        }
    }
    Layout();
}

engine::Coroutine EventProcessor::Expire(core::EventLogView* view) {
    co_await engine::WaitForSeconds(ShowTime);
    // The view identifies its line: while active it is not handed out again, so at most one line
    // holds it.
    auto it = std::find_if(_EventLines.begin(), _EventLines.end(),
                           [view](const Line& l) { return l.View.get() == view; });
    if (it != _EventLines.end()) {
        _EventLines.erase(it);
        view->gameObject()->SetActive(false);
        // The remaining lines close the gap left by the expired one.
        Layout();
    }
}

void EventProcessor::Layout() {
    // Newest at the top, each older line one line lower.
    float y = 0.0f;
    for (auto it = _EventLines.rbegin(); it != _EventLines.rend(); ++it) {
        if (it->View) Place(it->View.get(), y);
        // With a line height of 30 and a distance of 8, the newest line sits at 0, the next at -38
        // and the third at -76.
        y -= _LineHeight + _LineDistanceY;
    }
}

void PlayerStatisticContextService::Load() {
    auto* death = _GameUiService ? _GameUiService->GetPanel<PlayerDeathPanel>() : nullptr;
    _PersonalStatsProcessor =
        std::make_unique<PersonalStatsProcessor>(death ? death->GetView<KillerInfoView>() : nullptr);
    auto* events = _GameUiService ? _GameUiService->GetPanel<EventPanel>() : nullptr;
    core::EventLogView* resource =
        _ResourceLoader ? _ResourceLoader->LoadResource<core::EventLogView>("Prefabs/UI/Log/EventLog")
                        : nullptr;
    // Lines hang under the panel's root area if it has one, otherwise under the panel itself.
    _EventProcessor = std::make_unique<EventProcessor>(
        _RoutineExecutor,
        events ? (events->_RootArea ? events->_RootArea.get() : events->transform()) : nullptr, resource);
    _SignalBus->Subscribe<DeathStatisticsNetworkSignal>(
        [this](const std::shared_ptr<DeathStatisticsNetworkSignal>& s) {
            if (s->PersonalScore && _PersonalStatsProcessor)
                _PersonalStatsProcessor->Process(s->PersonalScore->MyScore, s->PersonalScore->EnemyScore);
        },
        this);
    matchnet::SubscribeToModeSnapshots(*_SignalBus, this, [this](const auto& s) {
        if (s->RestoredDiffSnapshot) OnSnapshot(*s->RestoredDiffSnapshot);
    });
    _SignalBus->Subscribe<matchnet::DataCreatedSignal<UnitData>>(
        [this](const std::shared_ptr<matchnet::DataCreatedSignal<UnitData>>& s) {
            if (s->Data) OnUnitCreated(*s->Data);
        },
        this);
}

void PlayerStatisticContextService::Unload() {
    // Destroying the feed stops its timers. OnSnapshot checks the pointer, so a later snapshot
    // would still update the counters without showing lines.
    _EventProcessor.reset();
}

void PlayerStatisticContextService::OnUnitCreated(const UnitData& unit) {
    auto group = std::make_shared<StatisticUnitDataGroup>();
    DataGroupGetter::Fill(*group, unit);
    // A unit without an id cannot be keyed in the maps and is ignored.
    if (!group || !group->IdData) return;
    const std::int32_t id = group->IdData->Id;
    if (_NicknameMap.count(id) || _TeamMap.count(id))
        _Logger->LogError("PlayerStatisticContextService: a second unit with id " + std::to_string(id) +
                          " replaces the first");
    // Names reach the feed's rich text: a name must not open tags of its own.
    _NicknameMap[id] =
        core::PlayerNameText(group->NameData && group->NameData->Name ? *group->NameData->Name : "");
    // The shared team data is stored, not a colour, so ColorOf asks for the side when a line is
    // built. A null is stored too and gives black.
    _TeamMap[id] = group->TeamData;
    _AvatarMap[id] = group->AvatarData;
    if (group->CurrentClientData && group->CurrentClientData->IsCurrent()) _LocalUnitId = id;
}

// The team check comes first, so even the local unit is black without team data. The local check
// precedes the side check, because otherwise the player would get the plain colour of its side.
engine::Color PlayerStatisticContextService::ColorOf(std::int32_t id) const {
    auto it = _TeamMap.find(id);
    if (it == _TeamMap.end() || !it->second) return engine::Color(0, 0, 0, 1);
    if (id == _LocalUnitId) return RawColor("Menu/text/Orange_1");
    return RawColor(it->second->IsAlly() ? "Menu/color/blue" : "Menu/color/Red");
}

const std::string& PlayerStatisticContextService::NameOf(std::int32_t id) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string kMissing = "EPIC_ERROR";
    auto it = _NicknameMap.find(id);
    return it == _NicknameMap.end() ? kMissing : it->second;
}

void PlayerStatisticContextService::OnSnapshot(const ModeSnapshotLists& restored) {
    if (restored.EventSnapshot) {
        // The buffer is reused, and clearing it keeps lines of the previous snapshot from being
        // added to the feed again.
        _EventItemDatas.clear();
        for (const auto& e : *restored.EventSnapshot) {
            const IEventData* data = e ? e->EventDatas.get() : nullptr;
            if (!data || dynamic_cast<const DefaultEvent*>(data)) continue;
            // An id that is missing from the event stays -1 and is looked up like any other.
            std::int32_t author = -1, victim = -1;
            if (const auto* kill = dynamic_cast<const WeaponKillEvent*>(data)) {
                author = kill->EventAuthor ? kill->EventAuthor->Id : -1;
                victim = kill->VictimId ? kill->VictimId->Id : -1;
            } else if (const auto* suicide = dynamic_cast<const SuicideEvent*>(data)) {
                // A suicide names the same unit on both sides of the line.
                author = victim = suicide->EventAuthor ? suicide->EventAuthor->Id : -1;
            } else {
                continue;
            }
            EventItemData line;
            line.AuthorColor = ColorOf(author);
            line.AuthorString = NameOf(author);
            line.VictimColor = ColorOf(victim);
            line.VictimString = NameOf(victim);
            line.AuthorContainer = line.VictimContainer = true;
            auto avatar = _AvatarMap.find(author);
            // A line is still added when no avatar is known; its sprite is just not set.
            if (AvatarSprite && avatar != _AvatarMap.end() && avatar->second)
                line.AuthorSprite = engine::Ref<engine::Sprite>(AvatarSprite(avatar->second->AvatarId));
            _EventItemDatas.push_back(std::move(line));
        }
        if (!_EventItemDatas.empty() && _EventProcessor) _EventProcessor->Process(_EventItemDatas);
    }
    if (restored.StatisticsSnapshot) {
        auto& entries = _PlayerPerformanceMap->Entries;
        std::size_t at = 0;
        for (const auto& s : *restored.StatisticsSnapshot) {
            // Skipped before the position advances, so the slots count only statistics that carry
            // an id.
            if (!s || !s->Id) continue;
            const std::int32_t id = s->Id->Id;
            if (at == _StatisticSlots.size()) _StatisticSlots.push_back(entries.end());
            auto& slot = _StatisticSlots[at++];
            // Map iterators survive insertions, so a slot can be kept between snapshots and saves
            // a lookup while the order holds. If ids 5, 7, 9 arrive next as 7, 5, 9, the first two
            // slots are looked up again and the third is reused. The end test must come first, as
            // an end iterator cannot be dereferenced.
            if (slot == entries.end() || slot->first != id) slot = entries.try_emplace(id).first;
            auto& entry = slot->second;
            // A missing counter is written as 0; the previous value is not kept.
            const std::int32_t k = s->Kills.value_or(0), d = s->Deaths.value_or(0),
                               a = s->Assists.value_or(0);
            // An existing entry is changed in place, so pointers held by readers see the new
            // values. A newly inserted id has a null entry, which is created below.
            if (entry)
                entry->SetValues(k, d, a);
            else
                entry = std::make_shared<PlayerPerfomanceEntry>(k, d, a);
        }
    }
}

// Null until the local unit is known and a snapshot has listed its statistics.
const PlayerPerfomanceEntry* PlayerStatisticContextService::GetLocalStatistic() const {
    return _PlayerPerformanceMap->Find(_LocalUnitId);
}

}  // namespace fox::battle::modes

FOX_TYPE(fox::battle::modes::PlayerStatisticContextService)

FOX_TYPE(fox::battle::modes::PlayerPerfomanceEntry)
FOX_TYPE(fox::battle::modes::PlayerPerformanceMap)

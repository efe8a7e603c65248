#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/ui/GameUiService.h"
#include "battle/common/ui/PlayerDeathPanel.h"
#include "core/contexts/GameContextService.h"
#include "core/data/IDataProvider.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/ui/battle/EventItemData.h"
#include "core/ui/battle/EventLogView.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "match-network/protocol/model/DataGroup.h"
#include "match-network/protocol/snapshots/ModeSnapshotLists.h"
#include "shared-logic/data/AvatarData.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/NameData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/UnitData.h"
#include "ui/panels/PanelClasses.h"
#include "ui/views/EnemyScoreView.h"
#include "ui/views/MyScoreView.h"
#include "ui/widgets/ItemViews.h"

namespace fox::battle::modes {

// One unit's kills, deaths and assists, as the server's statistics say.
class PlayerPerfomanceEntry final : public rt::Object {
    FOX_CLASS(PlayerPerfomanceEntry, "GamePlay.Statistics.PlayerPerfomanceEntry", rt::Object)
public:
    PlayerPerfomanceEntry(std::int32_t kills, std::int32_t deaths, std::int32_t assists)
        : Kills(kills), Deaths(deaths), Assists(assists) {}
    void SetValues(std::int32_t kills, std::int32_t deaths, std::int32_t assists) {
        Kills = kills;
        Deaths = deaths;
        Assists = assists;
    }
    std::int32_t Kills = 0;
    std::int32_t Deaths = 0;
    std::int32_t Assists = 0;
};

// The statistics per unit id, updated in place. Entries are added, never removed: the statistics
// service keeps its place in the table between snapshots.
class PlayerPerformanceMap final : public rt::Object {
    FOX_CLASS(PlayerPerformanceMap, "GamePlay.Statistics.PlayerPerformanceMap", rt::Object)
public:
    std::map<std::int32_t, std::shared_ptr<PlayerPerfomanceEntry>> Entries;
    const PlayerPerfomanceEntry* Find(std::int32_t id) const {
        auto it = Entries.find(id);
        return it == Entries.end() ? nullptr : it->second.get();
    }
};

// One kill feed line.
using core::EventItemData;

// The event panel: where the kill feed's lines hang.
using ui::EventPanel;

// The local player's score on the death panel: its own points and the enemy's, as the server's death
// statistics give them.
class PersonalStatsProcessor {
public:
    explicit PersonalStatsProcessor(KillerInfoView* viewsContainer);
    void Process(std::int32_t myScore, std::int32_t enemyScore);

private:
    engine::Ref<KillerInfoView> _ViewsContainer;
    engine::Ref<ui::MyScoreView> _MyScore;
    engine::Ref<ui::EnemyScoreView> _EnemyScore;
};

// The kill feed: lines that stand for four seconds, the newest on top.
class EventProcessor {
public:
    static constexpr float ShowTime = 4.0f;

    EventProcessor(std::shared_ptr<core::ICoroutineExecutor> routines, engine::Transform* rootArea,
                   core::EventLogView* resource);
    ~EventProcessor();
    void Process(const std::vector<EventItemData>& lines);

    struct Line {
        engine::Ref<core::EventLogView> View;
        EventItemData Data;
    };
    const std::vector<Line>& EventLines() const { return _EventLines; }
    float LineHeight() const { return _LineHeight; }
    static constexpr float kLineDistanceY = 8.0f;

private:
    core::EventLogView* Take();
    void Layout();
    engine::Coroutine Expire(core::EventLogView* view);

    std::shared_ptr<core::ICoroutineExecutor> _RoutineExecutor;
    engine::Ref<engine::Transform> _RootArea;
    engine::Ref<core::EventLogView> _Resource;
    std::vector<engine::Ref<core::EventLogView>> _Pool;
    std::vector<Line> _EventLines;
    std::vector<engine::CoroutineHandle> _Routines;
    float _LineDistanceY = kLineDistanceY;
    float _LineHeight = 0.0f;
    bool hasLineHeight_ = false;
};

// The battle's per-unit statistics, the kill feed and the local player's score on the death panel.
class PlayerStatisticContextService final : public core::GameContextService,
                                            public core::IDataProvider<PlayerPerformanceMap> {
    FOX_CLASS(PlayerStatisticContextService, "GamePlay.Statistics.PlayerStatisticContextService",
              core::GameContextService, core::IDataProvider<PlayerPerformanceMap>)
    FOX_DEPENDENCIES(PlayerStatisticContextService, FOX_DEPENDENCY(_GameUiService),
                     FOX_DEPENDENCY(_ResourceLoader), FOX_DEPENDENCY(_RoutineExecutor))
public:
    void Load() override;
    void Unload() override;
    std::shared_ptr<PlayerPerformanceMap> Data() const override { return _PlayerPerformanceMap; }
    const PlayerPerfomanceEntry* GetLocalStatistic() const;
    EventProcessor* Feed() const { return _EventProcessor.get(); }
    PersonalStatsProcessor* PersonalStats() const { return _PersonalStatsProcessor.get(); }

    // The avatar image of an avatar id; none by default.
    std::function<engine::Sprite*(std::int32_t)> AvatarSprite;

private:
    void OnUnitCreated(const shared::protocol::UnitData& unit);
    void OnSnapshot(const matchnet::protocol::ModeSnapshotLists& restored);
    engine::Color ColorOf(std::int32_t id) const;
    const std::string& NameOf(std::int32_t id) const;

    std::shared_ptr<GameUiService> _GameUiService;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoader;
    std::shared_ptr<core::ICoroutineExecutor> _RoutineExecutor;
    std::map<std::int32_t, std::string> _NicknameMap;
    std::map<std::int32_t, std::shared_ptr<shared::protocol::TeamData>> _TeamMap;
    std::map<std::int32_t, std::shared_ptr<shared::protocol::AvatarData>> _AvatarMap;
    std::vector<EventItemData> _EventItemDatas;
    std::unique_ptr<EventProcessor> _EventProcessor;
    std::unique_ptr<PersonalStatsProcessor> _PersonalStatsProcessor;
    std::int32_t _LocalUnitId = -1;
    std::shared_ptr<PlayerPerformanceMap> _PlayerPerformanceMap = std::make_shared<PlayerPerformanceMap>();
    // The table's entries of the last snapshot by position (the host lists the units in one order).
    std::vector<std::map<std::int32_t, std::shared_ptr<PlayerPerfomanceEntry>>::iterator> _StatisticSlots;
};

}  // namespace fox::battle::modes

/*
 * Gives the reward tests a battle scope joined to a working rules engine, a clock they control and
 * a hand-built rewarding panel. Signals fired on the bus are counted and, while routing is on,
 * turned into commands that change the engine's state, which the services under test can then
 * read. Stored states go straight into the engine's modules instead, so a test normally sets them
 * before it loads a service. The panel's views are kept as raw pointers and exist only after the
 * panel has been built.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "backend/services/SharedTimeContextService.h"
#include "backend/time/SharedTime.h"
#include "battle/common/match-flow/EndGamePanels.h"
#include "battle/rewards/KeysGlobalContextService.h"
#include "battle/rewards/RewardViews.h"
#include "battle/tests/match-flow/MatchFlowTestSupport.h"
#include "core/contexts/CoreContext.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UpdateableTimersContextService.h"
#include "core/libraries/IconLibraries.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/settings/SettingsGameService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/modules/league/LeagueModule.h"
#include "shared-logic/records/KeysModuleState.h"
#include "shared-logic/records/LeagueModuleState.h"
#include "shared-logic/signals/AddAchievementKeysSharedLogicSignal.h"
#include "shared-logic/signals/AutoAddStorageKeysSharedLogicSignal.h"
#include "shared-logic/signals/RefillStorageKeysSharedLogicSignal.h"
#include "shared-logic/signals/RequestMissedAutoKeysSharedLogicSignal.h"
#include "shared-logic/signals/UpdateLeagueScoresSharedLogicSignal.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"
#include "ui/palette/PalleteColor.h"
#include "ui/views/AchievementsHostView.h"
#include "ui/views/ExperienceCountView.h"
#include "ui/views/ExperienceRewardView.h"
#include "ui/views/GraphicColor.h"
#include "ui/views/ImageView.h"
#include "ui/views/RewardSoftView.h"
#include "ui/views/StandardCountView.h"
#include "ui/views/StandardDescriptionView.h"
#include "ui/views/progress/SimpleProgressLine.h"

namespace fox::battle::rewards::testing {

// One second in clock ticks of 100 ns, so 90 seconds are 90 * kSecond = 900,000,000 ticks.
constexpr std::int64_t kSecond = 10'000'000;

// The battle scope over the sample game's rules, with the run's timers, the shared clock and the keys
// storage service; the rules' signals fired on the bus are applied as commands at the clock's time,
// as the client's router does.
class RewardsTest : public battle::testing::MatchFlowTest {
protected:
    // The order matters: the instances a service resolves are registered before that service is
    // loaded, and the clock is set first so that whatever reads the time starts from the same
    // fixed noon.
    RewardsTest() {
        // The icon library is a process-wide instance, so one left by an earlier test would
        // otherwise be seen here.
        core::IconLibraries::ResetInstance();
        clock().SetUtcNowTicks(rt::DateTime(2026, 3, 10, 12, 0, 0, rt::DateTimeKind::Utc).Ticks());
        container().RegisterInstance(core_);
        // This pointer shares ownership of the whole test game but points at its engine member, so
        // the engine cannot be destroyed while the container still holds it.
        container().RegisterInstance<shared::ISharedLogic>(
            std::shared_ptr<shared::ISharedLogic>(game, &game->engine));
        time = engine::GameObject::Create("SharedTime")->AddComponent<backend::SharedTime>();
        // Marks the shared time as ready by hand, since no server answers in a test.
        time->Inited = true;
        container().RegisterInstance(core::ShareEngineObject(time));
        Load<backend::SharedTimeContextService>();
        Load<core::UpdateableTimersContextService>();
        container().RegisterInstance<core::IResourceLoaderService>(
            std::make_shared<core::ResourceLoaderService>());
        auto settings = std::make_shared<core::SettingsGameService>();
        settings->Load();
        container().RegisterInstance(settings);
        Route<shared::AddAchievementKeysSharedLogicSignal>();
        Route<shared::RefillStorageKeysSharedLogicSignal>();
        Route<shared::AutoAddStorageKeysSharedLogicSignal>();
        Route<shared::RequestMissedAutoKeysSharedLogicSignal>();
        Route<shared::UpdateLeagueScoresSharedLogicSignal>();
    }
    // Runs while the fixture's members and the base scope still exist, because members and base
    // are destroyed only after this body.
    ~RewardsTest() override { core_->UnloadService(); }

    std::int64_t Now() const {
        return rt::DateTime(engine::Time::UtcNowTicks(), rt::DateTimeKind::Utc).Ticks();
    }

    template <class TSignal>
    void Route() {
        // The count goes up even when routing is off, so a test can prove that a signal was fired
        // without letting it change the rules. With routing off, two signals leave a count of 2
        // and no command processed.
        bus_->Subscribe<TSignal>(
            [this](const std::shared_ptr<TSignal>& signal) {
                ++fired[rt::TypeOf<TSignal>().Name()];
                if (!route) return;
                // Each command takes the serial number after the engine's current one: if the
                // engine stands at 4, this command is 5.
                auto command = shared::test::InventoryTestGame::SignalCommand(
                    game->engine.CommandSerialNumber() + 1, signal);
                // The stamp has to be set before processing, as the rules take the time from the
                // command.
                command->Timestamp = Now();
                game->engine.Process(*command);
                // Runs the work that the command scheduled, so its effects are in place by the
                // time the signal's handler returns.
                game->engine.OnExecuteScheduled().Invoke();
            },
            this);
    }

    // A stored keys state, as a loaded profile brings it.
    void StoreKeys(std::int32_t storage, std::optional<std::int64_t> refill,
                   std::optional<std::int64_t> autoAdd) {
        // An empty optional leaves that time unset in the stored state. The state is serialized
        // and handed to the module directly, so no signal is counted and no command is made.
        auto state = std::make_shared<shared::KeysModuleState>();
        state->StorageKeysAmount = storage;
        state->RefillKeysTime = refill;
        state->AutoAddKeysTime = autoAdd;
        game->engine.GetModule<shared::KeysModule>()->SerializedState(
            platform::LZ4MessagePackSerializer::Serialize(state));
    }
    void StoreLeagueScores(std::int32_t scores) {
        // Only the score is stored; a test's league level follows from it, as 80 gives level 1 and
        // 120 gives level 2 in the sample table.
        auto state = std::make_shared<shared::LeagueModuleState>();
        state->Scores = scores;
        game->engine.GetModule<shared::LeagueModule>()->SerializedState(
            platform::LZ4MessagePackSerializer::Serialize(state));
    }

    std::shared_ptr<KeysGlobalContextService> LoadKeys() { return Load<KeysGlobalContextService>(); }

    std::vector<std::string> TimerIds() {
        std::vector<std::string> ids;
        for (const auto& t :
             container().Resolve<core::UpdateableTimersContextService>()->Controller()->Timers())
            ids.push_back(t->Id());
        return ids;
    }
    // Returns the duration of the first timer with this id, or -1 when there is none, which keeps
    // a missing timer apart from one of zero length.
    float TimerDuration(const std::string& id) {
        for (const auto& t :
             container().Resolve<core::UpdateableTimersContextService>()->Controller()->Timers())
            if (t->Id() == id) return t->Duration();
        return -1.0f;
    }
    // Compares the whole line, so a test must give the exact text and not a part of it.
    bool Warned(const std::string& line) const {
        for (const auto& w : logger_->warnings)
            if (w == line) return true;
        return false;
    }
    bool Logged(const std::string& line) const {
        for (const auto& w : logger_->info)
            if (w == line) return true;
        return false;
    }

    // Builds a text view under the parent. The text, and the colour for view types that derive
    // from the coloured text base, are attached before OnValidate runs, so that the view can find
    // them on its own object.
    template <class T>
    static T* Label(engine::GameObject& parent, const std::string& name, const std::string& text = {}) {
        auto* view = engine::GameObject::Create(name, parent.transform())->AddComponent<T>();
        view->gameObject()->template AddComponent<engine::Text>()->set_text(text);
        if constexpr (std::is_base_of_v<ui::StandardTextGraphicColor, T>) {
            auto* color = view->gameObject()->template AddComponent<ui::GraphicColor>();
            color->Color = std::make_shared<ui::PalleteColor>("Text/Default");
        }
        view->OnValidate();
        return view;
    }
    // The line gets its fill image directly through the field, so no validation call is needed
    // here.
    template <class TLine>
    static TLine* Bar(engine::GameObject& parent, const std::string& name) {
        auto* line = engine::GameObject::Create(name, parent.transform())->AddComponent<TLine>();
        engine::GameObject* fill = engine::GameObject::Create("Fill", line->transform());
        fill->AddComponent<engine::RectTransform>();
        line->_Image = engine::Ref<engine::Graphic>(fill->template AddComponent<engine::Image>());
        return line;
    }

    // The rewarding panel with its counters, the card host and the league group, and the card template.
    RewardingPanel* BuildRewardingPanel() {
        // The children are created before the panel is added to the UI, so that it is complete
        // when services look it up. A second call would point the fields below at the new panel's
        // views.
        auto* object = engine::GameObject::Create("RewardingPanel");
        auto* panel = object->AddComponent<RewardingPanel>();
        keysView = Label<BattleKeysView>(*object, "Keys");
        softView = Label<ui::RewardSoftView>(*object, "Soft");
        host =
            engine::GameObject::Create("Host", object->transform())->AddComponent<ui::AchievementsHostView>();
        auto* league = engine::GameObject::Create("League", object->transform())
                           ->AddComponent<ui::ExperienceRewardView>();
        previous = Label<PreviousLevelView>(*league->gameObject(), "Previous");
        scores = Label<ui::ExperienceCountView>(*league->gameObject(), "Scores");
        next = Label<NextLevelView>(*league->gameObject(), "Next");
        delta = Label<DeltaTextView>(*league->gameObject(), "Delta");
        before = Bar<ui::SimpleProgressLine>(*league->gameObject(), "Before");
        after = Bar<BackgroundProgressLine>(*league->gameObject(), "After");
        ui_->AddPanel(panel);
        engine().resources().RegisterPrefab(
            "Prefabs/UI/Achievements/Models/Achievement", [](engine::GameObject& root) {
                // The card starts fully transparent, so it is not seen until something raises its
                // alpha.
                root.AddComponent<engine::CanvasGroup>()->set_alpha(0.0f);
                Label<ui::StandardCountView>(root, "Soft");
                Label<ui::ExperienceCountView>(root, "Exp");
                auto* icon =
                    engine::GameObject::Create("Icon", root.transform())->AddComponent<ui::ImageView>();
                icon->gameObject()->AddComponent<engine::Image>();
                icon->OnValidate();
                // The title text is a format with two slots, which the card's code fills in.
                Label<ui::StandardDescriptionView>(root, "Title", "{0}{1}");
            });
        return panel;
    }

    // Created before the constructor body runs, which already needs it for the container, and
    // declared first among these members so that it is destroyed after the others.
    std::shared_ptr<shared::test::InventoryTestGame> game =
        std::make_shared<shared::test::InventoryTestGame>();
    std::shared_ptr<core::CoreContext> core_ = std::make_shared<core::CoreContext>();
    backend::SharedTime* time = nullptr;
    // Set to false to count signals without passing them on to the rules.
    bool route = true;
    // Counts by signal type name. Reading a name with [] that never fired gives 0 and adds an
    // entry.
    std::map<std::string, int> fired;
    // The view pointers from here on stay null until BuildRewardingPanel runs. The scene owns the
    // objects, so they must not be deleted here.
    BattleKeysView* keysView = nullptr;
    ui::RewardSoftView* softView = nullptr;
    ui::AchievementsHostView* host = nullptr;
    PreviousLevelView* previous = nullptr;
    ui::ExperienceCountView* scores = nullptr;
    NextLevelView* next = nullptr;
    DeltaTextView* delta = nullptr;
    ui::SimpleProgressLine* before = nullptr;
    BackgroundProgressLine* after = nullptr;
};

}  // namespace fox::battle::rewards::testing

/*
 * Sets up what the battle mode tests share: a container filled with a bus, a game context, a
 * recording logger, a UI service, match data and the two teams, plus a builder for units.
 * Registration happens in the fixture's constructor, so a derived fixture or test adds its own
 * instances and panels and then loads the service it checks. The services and the test hold the
 * same objects, which lets a test change the match mode or read logged errors through its own
 * members. Units can be announced over the bus, and panels go in through the UI service.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/common/modes/ModeViews.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/common/utils/DataContainer.h"
#include "battle/modes/ModeTeams.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/state/DataCreatedSignal.h"
#include "match-network/tests/support/RecordingLogger.h"
#include "shared-logic/data/AvatarData.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/NameData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/UnitData.h"
#include "ui/views/GameTopCenterWidget.h"

namespace fox::battle::modes::testing {

// A unit as construction makes it, with a scene object carrying its id and locality.
struct ModeUnit {
    std::shared_ptr<shared::protocol::UnitData> unit;
    // The same object sits in the unit's data list, so a change made here is seen through the unit
    // as well.
    std::shared_ptr<shared::protocol::DeathData> death = std::make_shared<shared::protocol::DeathData>(false);
    engine::GameObject* root = nullptr;

    // The id doubles as the avatar id. Team and ally are independent, so the caller keeps them in
    // step: an enemy needs team 1 and ally false, since ally defaults to true whatever the team.
    ModeUnit(std::int32_t id, std::uint8_t team, bool local, bool current = false, std::string name = "",
             bool ally = true) {
        auto driver = std::make_shared<shared::protocol::DriverData>();
        driver->DriverType = shared::protocol::DriverType::User;
        auto idData = std::make_shared<shared::protocol::IdIntData>(id);
        // The lambda holds its own copy of the flag, so the provider stays valid after the
        // constructor returns and its answer never changes.
        auto localData = std::make_shared<shared::protocol::LocalData>(
            shared::protocol::Provider<bool()>([local] { return local; }));
        unit = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            idData, localData, death, driver, std::make_shared<shared::protocol::CurrentClientData>(current),
            std::make_shared<shared::protocol::TeamData>(
                team, shared::protocol::Provider<bool()>([ally] { return ally; })),
            std::make_shared<shared::protocol::NameData>(rt::Nullable<std::string>(name)),
            std::make_shared<shared::protocol::AvatarData>(id)});
        root = engine::GameObject::Create("Unit " + std::to_string(id));
        auto* container = root->AddComponent<DataContainer>();
        // These are the very instances in the unit's data list, not copies, so the scene object
        // and the unit cannot disagree.
        container->AddData(idData);
        container->AddData(localData);
    }
};

// A battle scope with the interface's shared panel and its top-centre widget.
class ModesTest : public core::testing::CoreEngineTest {
protected:
    ModesTest() {
        // The scope registers just a small set of services, so a dependency it does not supply
        // should not stop a load.
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus_);
        container().RegisterInstance(context_);
        // Registered under the interface, so code asking for a logger gets the recorder whose
        // errors the tests read.
        container().RegisterInstance<core::ILogger>(logger_);
        container().RegisterInstance(ui_);
        container().RegisterInstance(match_);
        container().RegisterInstance(teams_);
    }
    // Runs before the bus, logger and other members below are released, but after the members of a
    // derived fixture are gone.
    ~ModesTest() override { context_->UnloadService(); }

    template <class V>
    V* Child(engine::GameObject* parent, const std::string& name) {
        return engine::GameObject::Create(name, parent->transform())->AddComponent<V>();
    }
    template <class V>
    V* AddPanel() {
        // The panel goes to whichever UI service ui_ holds at this moment; replacing ui_ later
        // leaves it behind. It is registered still empty, and callers add views through the
        // returned pointer.
        auto* panel = engine::GameObject::Create(rt::TypeOf<V>().Name())->template AddComponent<V>();
        ui_->AddPanel(panel);
        return panel;
    }
    // The shared panel with a top-centre widget holding the point discs and the kills-to-win label.
    void AddTopWidget(int discs) {
        auto* shared = AddPanel<SharedPanel>();
        widget_ = Child<ui::GameTopCenterWidget>(shared->gameObject(), "GameTopCenterWidget");
        shared->AddView(widget_);
        root_ = Child<ControlPointUiRootView>(widget_->gameObject(), "ControlPoints");
        for (int i = 0; i < discs; ++i) {
            auto* disc = Child<ControlPointUiView>(root_->gameObject(), "Disc " + std::to_string(i));
            disc->_Image = engine::Ref<engine::Image>(disc->gameObject()->AddComponent<engine::Image>());
            disc->_Text = engine::Ref<engine::Text>(Child<engine::Text>(disc->gameObject(), "Name"));
        }
        // Called by hand once the loop is done, so the discs are already children with their image
        // and text set.
        root_->OnValidate();
        widget_->AddView(root_);
        kills_ = Child<KillsToWinView>(widget_->gameObject(), "KillsToWin");
        kills_->_Text = engine::Ref<engine::Text>(kills_->gameObject()->AddComponent<engine::Text>());
        widget_->AddView(kills_);
    }
    // The tests that use this load their service first, so that it is subscribed when the signal
    // fires.
    void Create(const ModeUnit& u) {
        bus_->FireSignal(std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(u.unit));
    }

    // These initialisers run before the constructor body, so each registration there receives a
    // live object.
    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::GameContext> context_ = std::make_shared<core::GameContext>();
    std::shared_ptr<matchnet::testing::RecordingLogger> logger_ =
        std::make_shared<matchnet::testing::RecordingLogger>();
    std::shared_ptr<GameUiService> ui_ = std::make_shared<GameUiService>();
    std::shared_ptr<matchnet::match::MatchData> match_ = std::make_shared<matchnet::match::MatchData>();
    // Team ids 0 and 1 match those given to the units and team snapshots in the tests.
    std::shared_ptr<ModeTeams> teams_ = std::make_shared<ModeTeams>(0, 1);
    // The three view pointers stay null until AddTopWidget has run.
    ui::GameTopCenterWidget* widget_ = nullptr;
    ControlPointUiRootView* root_ = nullptr;
    KillsToWinView* kills_ = nullptr;
};

}  // namespace fox::battle::modes::testing

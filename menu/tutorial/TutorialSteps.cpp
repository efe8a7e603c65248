/*
 * Gives the concrete tutorial steps their routines: two act and end a frame later, two poll a flag
 * every frame until something outside raises it. The controller calls Initialize before Run and
 * DeInitialize after it.
 */
#include "menu/tutorial/TutorialSteps.h"

#include "backend/commands/SharedLogicCommand.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "shared-logic/data/GameModeData.h"

namespace fox::menu::tutorial {

engine::Coroutine AddWinContractStep::Run() {
    backend::SharedLogicCommand::ContractModule::StartContract(0, std::string(kContractId));
    co_await nullptr;
}

engine::Coroutine FirstBattleRunStep::Run() {
    if (_ClientData) {
        if (!_ClientData->GameModeData)
            _ClientData->GameModeData = std::make_shared<shared::protocol::GameModeData>();
        // Replaces the whole selection instead of adding to it, and does so before the scene load
        // is asked for.
        _ClientData->GameModeData->SelectedGameModes =
            platform::ByteList{matchnet::match::GameModeIds::PointCapture};
    }
    if (auto scenes = _SceneManager.lock()) scenes->LoadScene(core::SceneType::Matchmaking);
    co_await nullptr;
}

// The handler captures this, so it must leave the bus before the step is gone.
FirstBattleCompletedStep::~FirstBattleCompletedStep() {
    DeInitialize();
}

void FirstBattleCompletedStep::Initialize() {
    if (!_SignalBus) return;
    // The last argument marks the step as the owner, by which DeInitialize finds its
    // subscriptions.
    _SignalBus->Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) { _FirstBattleEnded = true; }, this);
}

void FirstBattleCompletedStep::DeInitialize() {
    if (_SignalBus) _SignalBus->UnSubscribeFromAll(this);
}

engine::Coroutine FirstBattleCompletedStep::Run() {
    while (!_FirstBattleEnded) co_await nullptr;
}

KillStep::KillStep(std::string stepId, std::vector<engine::Ref<engine::GameObject>> beforeShootObjects)
    : _StepId(std::move(stepId)), _BeforeShootObjects(std::move(beforeShootObjects)) {}

KillStep::~KillStep() {
    if (_SignalBus) _SignalBus->UnSubscribeFromAll(this);
}

std::string KillStep::AnalyticsPostfix() const {
    // A count of 0 gives an empty postfix, a count of 2 gives "_2".
    return _KillsCounter >= 1 ? "_" + std::to_string(_KillsCounter) : std::string();
}

void KillStep::HideObjects() {
    for (const auto& object : _BeforeShootObjects)
        if (object) object->SetActive(false);
}

void KillStep::DeInitialize() {
    if (_SignalBus) _SignalBus->UnSubscribeFromAll(this);
    HideObjects();
    ++_KillsCounter;
}

// A routine stopped inside Run does not reach DeInitialize, so the objects are hidden here too,
// without counting a run.
void KillStep::Dispose() {
    if (_SignalBus) _SignalBus->UnSubscribeFromAll(this);
    HideObjects();
}

// Relies on Initialize having lowered _EnemyKilled; a kill left from an earlier run would end this
// one at once.
engine::Coroutine KillStep::Run() {
    for (const auto& object : _BeforeShootObjects)
        if (object) object->SetActive(true);
    while (!_EnemyKilled) co_await nullptr;
}

}  // namespace fox::menu::tutorial

FOX_TYPE(fox::menu::tutorial::AddWinContractStep)
FOX_TYPE(fox::menu::tutorial::FirstBattleRunStep)
FOX_TYPE(fox::menu::tutorial::FirstBattleCompletedStep)
FOX_TYPE(fox::menu::tutorial::KillStep)

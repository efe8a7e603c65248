#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/di/DependencyTable.h"
#include "core/scenes/SceneManagerService.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/tutorial/TutorialStepBase.h"

namespace fox::menu::tutorial {

// Starts the contract the first battle is meant to win, in the first slot.
class AddWinContractStep final : public TutorialStepBase {
    FOX_CLASS(AddWinContractStep, "Features.Tutorial.Steps.AddWinContractStep", TutorialStepBase)
public:
    static constexpr const char* kContractId = "contract_92";

    std::string StepId() const override { return _StepId; }
    engine::Coroutine Run() override;

private:
    std::string _StepId;
};

// Point capture is the one acceptable mode, then the matchmaking scene.
class FirstBattleRunStep final : public TutorialStepBase {
    FOX_CLASS(FirstBattleRunStep, "Features.Tutorial.Steps.FirstBattleRunStep", TutorialStepBase)
    FOX_DEPENDENCIES(FirstBattleRunStep, FOX_DEPENDENCY(_SceneManager), FOX_DEPENDENCY(_ClientData))
public:
    std::string StepId() const override { return _StepId; }
    engine::Coroutine Run() override;

private:
    // Not owned: a scene change's queue may hold what holds this step.
    std::weak_ptr<core::SceneManagerService> _SceneManager;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientData;
    std::string _StepId;
};

// Waits through matchmaking and the whole battle for the end of the game; an end before this step
// is initialized is not seen.
class FirstBattleCompletedStep final : public TutorialStepBase {
    FOX_CLASS(FirstBattleCompletedStep, "Features.Tutorial.Steps.FirstBattleCompletedStep", TutorialStepBase)
    FOX_DEPENDENCIES(FirstBattleCompletedStep, FOX_DEPENDENCY(_SignalBus))
public:
    ~FirstBattleCompletedStep() override;

    std::string StepId() const override { return _StepId; }
    std::string AnalyticsPostfix() const override { return _AnalyticsPostfix; }
    void Initialize() override;
    void DeInitialize() override;
    engine::Coroutine Run() override;
    void Dispose() override { DeInitialize(); }

private:
    std::shared_ptr<core::SignalBus> _SignalBus;
    bool _FirstBattleEnded = false;
    std::string _StepId;
    std::string _AnalyticsPostfix;
};

// Shows its objects until an enemy is killed. Each run after the first reports its number after the
// step id ("_1", "_2"...). Nothing sets the kill yet but EnemyKilled.
class KillStep final : public TutorialStepBase {
    FOX_CLASS(KillStep, "Features.Tutorial.Steps.KillStep", TutorialStepBase)
    FOX_DEPENDENCIES(KillStep, FOX_DEPENDENCY(_SignalBus))
public:
    KillStep(std::string stepId, std::vector<engine::Ref<engine::GameObject>> beforeShootObjects);
    ~KillStep() override;

    std::string StepId() const override { return _StepId; }
    std::string AnalyticsPostfix() const override;
    void Initialize() override { _EnemyKilled = false; }
    void DeInitialize() override;
    engine::Coroutine Run() override;
    void Dispose() override;

    void EnemyKilled() { _EnemyKilled = true; }
    std::int32_t KillsCounter() const { return _KillsCounter; }

private:
    void HideObjects();

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::string _StepId;
    std::vector<engine::Ref<engine::GameObject>> _BeforeShootObjects;
    bool _EnemyKilled = false;
    std::int32_t _KillsCounter = 0;
};

}  // namespace fox::menu::tutorial

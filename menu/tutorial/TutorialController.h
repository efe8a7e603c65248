#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/di/Container.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/CoroutineExtensions.h"
#include "core/frame/UnityEventProvider.h"
#include "core/logging/ConsoleLog.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "menu/tutorial/TutorialStepBase.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"

namespace fox::menu::tutorial {

// Runs a tutorial's steps one after another on the global frame-event provider, so that the tutorial
// outlives the scenes it passes through. The routine's first advance happens inside StartTutorial.
// Progress lives in the rules' tutorial module only: nothing here survives a restart.
template <class TStep>
requires std::is_base_of_v<TutorialStepBase, TStep>
class TutorialController : public rt::Object, public std::enable_shared_from_this<TutorialController<TStep>> {
    FOX_INLINE_CLASS(TutorialController, TypeName(), rt::Object)
    FOX_DEPENDENCIES(TutorialController, FOX_PROTECTED_DEPENDENCY(_EventProvider),
                     FOX_PROTECTED_DEPENDENCY(_Container))

public:
    using StepStarted = std::function<void(const std::string& tutorialId, const std::string& stepId)>;
    using StepCompleted =
        std::function<void(const std::string& tutorialId, const std::string& stepId, std::int32_t number)>;

    ~TutorialController() override = default;

    virtual std::string TutorialId() const = 0;

    // Starts the steps from the first; a routine still running is stopped first. On an inactive
    // provider only a warning is logged.
    virtual void StartTutorial() {
        const auto keep = this->weak_from_this().lock();
        core::CoroutineExtensions::StartCoroutineSafe(_EventProvider.get(), TutorialTask(), _Routine);
    }

    virtual engine::Coroutine TutorialTask() { return RunSteps(this, this->weak_from_this().lock()); }

    // Injects every step as its own class, then sets it up.
    virtual void BeforeSteps() {
        const std::shared_ptr<core::Container> container = _Container.lock();
        for (const auto& step : TutorialSteps) {
            if (!step) continue;
            if (container) container->BuildUp(step->GetType(), *step);
            step->Setup();
        }
    }

    virtual void AfterSteps() {}

    virtual void Dispose() {
        const auto keep = this->weak_from_this().lock();
        core::CoroutineExtensions::StopCoroutineSafe(_EventProvider.get(), _Routine);
        for (const auto& step : TutorialSteps)
            if (step) step->Dispose();
    }

    // For owners that do not go through the container (tests, a scene's own tutorial).
    void SetServices(engine::Ref<core::UnityEventProvider> provider,
                     std::weak_ptr<core::Container> container) {
        _EventProvider = std::move(provider);
        _Container = std::move(container);
    }

    std::vector<std::shared_ptr<TStep>> TutorialSteps;
    StepStarted TutorialStepStarted = [](const std::string&, const std::string&) {};
    StepCompleted TutorialStepCompleted = [](const std::string&, const std::string&, std::int32_t) {};

protected:
    TutorialController() = default;

    engine::Ref<core::UnityEventProvider> _EventProvider;
    // Weakly: the container reaches the provider whose routine holds this controller.
    std::weak_ptr<core::Container> _Container;
    engine::CoroutineHandle _Routine;
    bool _StepFailed = false;

private:
    // `keep` holds the controller for as long as its routine runs (none for one owned elsewhere).
    static engine::Coroutine RunSteps(TutorialController* self, std::shared_ptr<TutorialController> keep) {
        (void)keep;
        self->BeforeSteps();
        std::int32_t index = 0;
        while (static_cast<std::size_t>(index) < self->TutorialSteps.size()) {
            const std::shared_ptr<TStep> step = self->TutorialSteps[static_cast<std::size_t>(index)];
            step->Initialize();
            // Scoped: a routine stopped inside the step leaves no handler behind.
            rt::ScopedSubscription failure = step->Failed.Subscribe([self] { self->_StepFailed = true; });
            const std::string id = step->StepId();
            if (!id.empty()) self->TutorialStepStarted(self->TutorialId(), id);
            core::ConsoleLog::Log("Started tutorial step " + std::to_string(index));
            co_await step->Run();
            core::ConsoleLog::Log("Finished tutorial step " + std::to_string(index));
            step->DeInitialize();
            if (!self->_StepFailed) {
                if (!id.empty())
                    self->TutorialStepCompleted(self->TutorialId(), id + step->AnalyticsPostfix(), index);
                ++index;
            } else {
                // The step before runs again; a failed first step runs itself again.
                index = std::max(0, index - 1);
            }
            failure = {};
            self->_StepFailed = false;
        }
        self->AfterSteps();
    }

    static const char* TypeName() {
        static const std::string name =
            "Features.Tutorial.TutorialController`1[" + rt::TypeOf<TStep>().FullName() + "]";
        return name.c_str();
    }
};

}  // namespace fox::menu::tutorial

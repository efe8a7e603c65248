/*
 * Puts the menu's UI back to its starting state in a single run, working on the container, the UI
 * holder and the signal bus it is given. Without a container nothing happens; a missing holder,
 * panels service or bus skips just its own step.
 */
#pragma once

#include <memory>
#include <string>

#include "core/data/IDataProvider.h"
#include "core/di/DependencyTable.h"
#include "core/signals/SignalBus.h"
#include "core/tasks/AutoCompletedTask.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "core/ui/ItemWidgetPoolSignals.h"
#include "core/ui/PanelsContainer.h"
#include "core/ui/UIHolderService.h"
#include "engine/scene/GameObject.h"
#include "ui/panels/ScenePanelsServices.h"

namespace fox::menu::startup {

// The menu's leaving: its panel set drops out of the scene container and goes inactive (held for the
// next visit), the panels return to the main menu state and the medium item cards to their pool.
template <class C>
class SetMenuUIDefaultStateTask final : public core::AutoCompletedTask {
    // The outer parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    FOX_INLINE_CLASS(SetMenuUIDefaultStateTask,
                     (core::detail::GenericTaskName<SetMenuUIDefaultStateTask, C>(
                         "FG.Core.Initialization.Tasks.SetMenuUIDefaultStateTask")),
                     core::AutoCompletedTask)
    FOX_DEPENDENCIES(SetMenuUIDefaultStateTask, FOX_DEPENDENCY(_Container), FOX_DEPENDENCY(_HolderService),
                     FOX_DEPENDENCY(_SignalBus))

public:
    // The path is the holder's lookup key, so it has to equal the one the canvas was loaded with;
    // the start-up entries pass the same constant to both tasks.
    explicit SetMenuUIDefaultStateTask(std::string path) : _Path(std::move(path)) {}

protected:
    void AutoCompletedRun() override {
        if (!_Container) return;
        // Checked before resolving, so a menu without the panels service gives null and skips the
        // state change below.
        auto ui = _Container->template IsRegistred<ui::MainMenuUiPanelsService>()
                      ? _Container->template Resolve<ui::MainMenuUiPanelsService>()
                      : nullptr;
        _Container->Unregister(rt::TypeOf<core::IDataProvider<core::PanelsContainer>>());
        core::PanelsContainer* held = nullptr;
        // Found by path through the holder, so dropping the container's registration above does
        // not hide it.
        if (_HolderService && _HolderService->TryGetUI(_Path, held) && held)
            held->gameObject()->SetActive(false);
        if (ui) ui->template SetStateGeneric<ui::MainMenuState>();
        if (_SignalBus) _SignalBus->FireSignal(core::RefreshItemWidgetPool{});
    }

private:
    std::shared_ptr<C> _Container;
    std::shared_ptr<core::UIHolderService> _HolderService;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::string _Path;
};

}  // namespace fox::menu::startup

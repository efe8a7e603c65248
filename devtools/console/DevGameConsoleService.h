#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/contexts/ILoadableService.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UpdateProvider.h"
#include "core/signals/SignalBus.h"
#include "devtools/console/ConsoleCommands.h"
#include "devtools/console/DevSignalSenders.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "runtime/Dictionary.h"
#include "runtime/Event.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "ui/screen/ScreenBlockerService.h"

namespace fox::ui {
class ButtonTextView;
class DevConsolePanel;
}  // namespace fox::ui

namespace fox::devtools {

// The developer console: turns a typed line (a command name and its arguments) into a signal of the
// console's table and delivers it, keeps the history of commands across runs and the quick buttons
// of recent ones, and polls the keyboard while open. Dormant until EnableDevModeSignal opens it;
// DisableDevSignal closes it. A line runs only in developer mode: otherwise it is dropped with a
// warning, once per run, and nothing is made.
class DevGameConsoleService final : public rt::Object, public core::ILoadableService {
    FOX_CLASS(DevGameConsoleService, "Common.Features.DevGameConsole.DevGameConsoleService", rt::Object,
              core::ILoadableService)
    FOX_DEPENDENCIES(DevGameConsoleService, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_UiPanelsService),
                     FOX_DEPENDENCY(_UpdateProvider))

public:
    static constexpr std::string_view PREVIOUSCOMMANDS_KEY = "PreviousCommands";
    static constexpr std::size_t kQuickButtons = 10;
    static constexpr std::string_view kDroppedLine = "console line dropped: developer mode is off";

    ~DevGameConsoleService() override;
    void LoadService() override;

    // Runs a line as typed (the send and repeat buttons and DevConsoleSendSignal come here).
    void RunLine(const std::string& line);
    // What the console writes to the engine log, without its emphasis tags (headless output).
    std::function<void(const std::string&)> LogEcho;
    // The table lines are made from; the program's unless a test gives its own before the first line.
    const ConsoleCommands* Commands = &ConsoleCommands::Program();

    // The class a command name or class name makes, null for none.
    const rt::Type* SignalOf(const std::string& name);
    bool IsOpen() const { return open_; }
    const std::list<std::string>& History() const { return _PreviousCommand; }
    const std::vector<engine::Ref<ui::ButtonTextView>>& QuickButtons() const { return _CommandButtonList; }
    bool OverrideRepeat() const { return _OverrideRepeat; }

private:
    void Open();
    void Close();
    void BuildTable();
    void LoadHistory();
    void StoreHistory() const;
    void Poll();
    void Send();
    void Repeat();
    void ToggleCommandList();
    void UpdateQuickButtons(const std::string& line);
    void ShowHelp();
    void Clear();
    void Print(const std::string& text) const;
    void Log(const std::string& text, bool warning = false) const;
    void ShowHistory(std::list<std::string>::iterator node);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<ui::GlobalPanels> _UiPanelsService;
    engine::Ref<core::UpdateProvider> _UpdateProvider;

    std::optional<rt::Dictionary<std::string, const rt::Type*>> _PossibleSignals;
    std::vector<shared::NamedClass> _Classes;
    std::optional<DevSignalSenderFactory> _SenderFactory;
    engine::Ref<ui::DevConsolePanel> _DevConsolePanel;
    std::list<std::string> _PreviousCommand;                                           // newest first
    std::list<std::string>::iterator _CurrentHistoryCommand = _PreviousCommand.end();  // end: none
    bool _RepeatActive = false;
    std::vector<engine::Ref<ui::ButtonTextView>> _CommandButtonList;  // oldest first
    bool _OverrideRepeat = false;
    bool open_ = false;
    bool warnedDropped_ = false;
    // The click handlers added on opening, removed on closing.
    std::vector<std::pair<engine::Ref<engine::Button>, rt::Subscription>> clicks_;
    rt::ScopedSubscription poll_;
    rt::ScopedSubscriptions openLinks_;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::devtools

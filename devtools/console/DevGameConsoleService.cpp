/*
 * Runs developer console lines and drives the console panel. A line from the input field, the
 * repeat button or DevConsoleSendSignal ends in RunLine, which parses it, finds its class in the
 * name table, builds the signal and sends it on the bus. Lines that gave a signal enter a
 * newest-first history, which is stored in PlayerPrefs and feeds the arrow keys and quick buttons.
 * LoadService sets up what works while the console is closed; Open adds the button clicks, key
 * polling and the clear and help handlers, and Close removes them.
 */
#include "devtools/console/DevGameConsoleService.h"

#include <algorithm>
#include <exception>

#include "backend/commands/DeveloperMode.h"
#include "battle/common/signals/DevConsoleSignals.h"
#include "battle/construction/ConstructionSignals.h"
#include "core/logging/ConsoleLog.h"
#include "devtools/console/DevConsoleSignals.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/PlayerPrefs.h"
#include "platform/codec/JsonReader.h"
#include "runtime/Format.h"
#include "runtime/Json.h"
#include "shared-logic/signals/StringToConsoleSignalParser.h"
#include "ui/panels/DevConsolePanel.h"

namespace fox::devtools {
namespace {

const std::string kUsage = "usage: SignalName arg1 arg2 .... argN";

// The log's emphasis tags are for the engine's console, not for a terminal.
std::string WithoutTags(const std::string& text) {
    // Each branch skips one character less than the tag's length because the loop's ++i takes the
    // last one: "<b>help</b>" becomes "help".
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "<b>") == 0) {
            i += 2;
        } else if (text.compare(i, 4, "</b>") == 0) {
            i += 3;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

void ShowObject(engine::Component* component, bool shown) {
    if (component && component->gameObject()) component->gameObject()->SetActive(shown);
}

}  // namespace

// The click handlers capture this, so they must leave buttons that outlive the service. The Ref
// test skips buttons that are already gone.
DevGameConsoleService::~DevGameConsoleService() {
    for (auto& [button, click] : clicks_)
        if (button) button->onClick -= click;
}

void DevGameConsoleService::LoadService() {
    if (!_SignalBus) return;
    // These subscriptions go into links_ rather than openLinks_, so a sent line runs and the
    // console can be opened while it is closed.
    links_ += _SignalBus->SubscribeScoped<DevConsoleSendSignal>(
        [this](const DevConsoleSendSignal& signal) { RunLine(signal.Command); }, this);
    links_ += _SignalBus->SubscribeScoped<EnableDevModeSignal>([this](const EnableDevModeSignal&) { Open(); },
                                                               this);
    links_ += _SignalBus->SubscribeScoped<DisableDevSignal>(
        [this](const std::shared_ptr<DisableDevSignal>&) { Close(); }, this);
    LoadHistory();
}

void DevGameConsoleService::LoadHistory() {
    _PreviousCommand.clear();
    // end() means that no history line is selected. It stays valid while the list grows, so the
    // lines read below don't disturb it.
    _CurrentHistoryCommand = _PreviousCommand.end();
    const std::string stored = engine::PlayerPrefs::Current().GetString(PREVIOUSCOMMANDS_KEY);
    if (stored.empty()) return;
    try {
        const nlohmann::json entries = platform::ParseUntrustedJson(stored);
        if (!entries.is_array()) return;
        for (const nlohmann::json& entry : entries)
            if (entry.is_string()) _PreviousCommand.push_back(entry.get<std::string>());
    } catch (const std::exception&) {
        // Stored text that can't be parsed gives an empty history instead of stopping the load.
        // Entries that aren't strings are merely skipped.
        _PreviousCommand.clear();
    }
}

void DevGameConsoleService::StoreHistory() const {
    nlohmann::json entries = nlohmann::json::array();
    std::vector<const std::string*> kept;
    for (const std::string& line : _PreviousCommand) {
        // Only the first copy of a line is stored, which is the newest: "b", "a", "b" is saved as
        // "b", "a". The list in memory keeps its duplicates.
        if (std::any_of(kept.begin(), kept.end(), [&](const std::string* k) { return *k == line; })) continue;
        kept.push_back(&line);
        entries.push_back(line);
    }
    engine::PlayerPrefs::Current().SetString(PREVIOUSCOMMANDS_KEY, entries.dump());
}

void DevGameConsoleService::BuildTable() {
    // The table is built once, on first need, so Commands must be set before the first lookup, run
    // line or opening. With Commands null the class list is empty.
    if (_PossibleSignals) return;
    _Classes = Commands ? Commands->Classes() : std::vector<shared::NamedClass>{};
    _PossibleSignals = shared::TypeFinder::FindPossibleSignals(_Classes);
}

// Gives null for an unknown name. It builds the table itself, so it can be called before the
// console was ever opened.
const rt::Type* DevGameConsoleService::SignalOf(const std::string& name) {
    BuildTable();
    const rt::Type* const* found = _PossibleSignals->TryGetValue(name);
    return found ? *found : nullptr;
}

void DevGameConsoleService::Open() {
    // A second opening would add every click handler and subscription twice.
    if (open_) return;
    open_ = true;
    ui::DevConsolePanel* panel =
        _UiPanelsService ? _UiPanelsService->GetPanel<ui::DevConsolePanel>() : nullptr;
    _DevConsolePanel = engine::Ref<ui::DevConsolePanel>(panel);
    if (panel) {
        _UiPanelsService->DisplayAdditive(rt::TypeOf<ui::DevConsolePanel>(), true);
        // Stores each button together with the token of its handler, since Close and the
        // destructor need both to unsubscribe. A missing button is skipped.
        auto click = [this](engine::Button* button, std::function<void()> handler) {
            if (button)
                clicks_.emplace_back(engine::Ref<engine::Button>(button),
                                     button->onClick += std::move(handler));
        };
        click(panel->_SendButton.get(), [this] { Send(); });
        click(panel->_RepeatButton.get(), [this] { Repeat(); });
        if (panel->_LastCommand) click(panel->_LastCommand->Button.get(), [this] { ToggleCommandList(); });
    }
    if (!_SenderFactory) _SenderFactory.emplace(_SignalBus);
    BuildTable();
    // Arrow keys and shortcuts are read only while poll_ holds this subscription; Close drops it
    // by assigning an empty value.
    if (_UpdateProvider) poll_ = _UpdateProvider->OnUpdate().Subscribe([this] { Poll(); });
    openLinks_ += _SignalBus->SubscribeScoped<battle::DevClearConsoleSignal>(
        [this](const std::shared_ptr<battle::DevClearConsoleSignal>&) { Clear(); }, this);
    openLinks_ += _SignalBus->SubscribeScoped<ShowHelpSignal>(
        [this](const std::shared_ptr<ShowHelpSignal>&) { ShowHelp(); }, this);
    // The loop works on a copy of the history, so it doesn't depend on the list staying unchanged
    // while buttons are updated.
    const std::vector<std::string> stored(_PreviousCommand.begin(), _PreviousCommand.end());
    for (const std::string& line : stored) UpdateQuickButtons(line);
}

// Undoes the links made by Open but keeps the history, the quick buttons and the name table for
// the next opening.
void DevGameConsoleService::Close() {
    if (!open_) return;
    open_ = false;
    if (_UiPanelsService) _UiPanelsService->DisplayAdditive(rt::TypeOf<ui::DevConsolePanel>(), false);
    for (auto& [button, click] : clicks_)
        if (button) button->onClick -= click;
    clicks_.clear();
    poll_ = {};
    openLinks_.Reset();
}

void DevGameConsoleService::Poll() {
    ui::DevConsolePanel* panel = _DevConsolePanel.get();
    if (!panel) return;
    using engine::Input;
    using engine::KeyCode;
    // Holding D and E while pressing V hides or shows the panel. An alpha other than exactly 1
    // counts as hidden, so 0.5 becomes 1. This runs before the activity test below, or an inactive
    // console could not be switched back by keys.
    if (Input::GetKey(KeyCode::D) && Input::GetKey(KeyCode::E) && Input::GetKeyDown(KeyCode::V)) {
        if (engine::CanvasGroup* group = panel->_CanvasGroup.get())
            group->set_alpha(group->alpha() == 1.0f ? 0.0f : 1.0f);
        panel->SwitchInputState();
    }
    if (!panel->IsConsoleActive()) return;
    // Return goes through the button's click event, so it takes the same path to Send as a click.
    if (Input::GetKeyDown(KeyCode::Return) && panel->_SendButton) panel->_SendButton->onClick.Invoke();
    if (Input::GetKeyDown(KeyCode::UpArrow)) {
        // Up moves to older lines. From no selection it takes the newest, and from the oldest it
        // steps to end(), which is no selection again.
        auto node = _CurrentHistoryCommand == _PreviousCommand.end() ? _PreviousCommand.begin()
                                                                     : std::next(_CurrentHistoryCommand);
        ShowHistory(node);
    }
    if (Input::GetKeyDown(KeyCode::DownArrow)) {
        auto node = _PreviousCommand.end();
        // Down is the reverse: no selection leads to the oldest line, and the newest leads back to
        // no selection. With an empty history node stays end().
        if (_CurrentHistoryCommand == _PreviousCommand.end()) {
            if (!_PreviousCommand.empty()) node = std::prev(_PreviousCommand.end());
        } else if (_CurrentHistoryCommand != _PreviousCommand.begin()) {
            node = std::prev(_CurrentHistoryCommand);
        }
        ShowHistory(node);
    }
}

void DevGameConsoleService::ShowHistory(std::list<std::string>::iterator node) {
    _CurrentHistoryCommand = node;
    ui::DevConsolePanel* panel = _DevConsolePanel.get();
    // At end() the input field keeps its present text; only the selection changes.
    if (node != _PreviousCommand.end() && panel && panel->_InputField) panel->_InputField->set_text(*node);
}

void DevGameConsoleService::Send() {
    // After sending, the next Up starts again from the newest line.
    _CurrentHistoryCommand = _PreviousCommand.end();
    ui::DevConsolePanel* panel = _DevConsolePanel.get();
    if (!panel || !panel->_InputField) return;
    const std::string line = panel->_InputField->text();
    RunLine(line);
    // The panel is tested again because the line just run may have led to its removal.
    if (_DevConsolePanel && panel->_InputField) panel->_InputField->SetTextWithoutNotify(std::string());
}

void DevGameConsoleService::Repeat() {
    ui::DevConsolePanel* panel = _DevConsolePanel.get();
    if (!panel || !panel->_LastCommand || !panel->_LastCommand->ButtonText) return;
    // A local copy, because UpdateQuickButtons may rewrite this label while the line is being
    // handled.
    const std::string line = panel->_LastCommand->ButtonText->text();
    RunLine(line);
}

void DevGameConsoleService::ToggleCommandList() {
    ui::DevConsolePanel* panel = _DevConsolePanel.get();
    if (!panel || !panel->_CommandList || !panel->_CommandList->gameObject()) return;
    engine::GameObject* list = panel->_CommandList->gameObject();
    list->SetActive(!list->activeSelf());
}

void DevGameConsoleService::RunLine(const std::string& line) {
    // The gate stands here, before parsing, so it covers typed, repeated and signal-sent lines
    // alike. Only the first dropped line logs a warning.
    if (!backend::DeveloperMode::Enabled()) {
        if (!warnedDropped_) Log(std::string(kDroppedLine), true);
        warnedDropped_ = true;
        return;
    }
    Log("Dev signal: <b>" + line + "</b>");
    if (line.empty()) {
        // Log writes to the log and LogEcho, while Print reaches the panel through the bus, so the
        // usage text goes to both.
        Log(kUsage);
        Print(kUsage);
        return;
    }
    const shared::ParseResult parsed = shared::StringToConsoleSignalParser::Parse(line);
    BuildTable();
    const rt::Type* const* found = _PossibleSignals->TryGetValue(parsed.SignalName);
    const ConsoleCommandClass* command = found && Commands ? Commands->Find(**found) : nullptr;
    if (!command) {
        Print("Don't have signal -=" + parsed.SignalName + "=-");
        return;
    }
    ConsoleSignalPtr signal;
    try {
        // Constructors are tried in their stored order and the first that fits wins. For a class
        // with a single two-parameter constructor, a line with one value gives null and the
        // message below names 2.
        for (const ConsoleConstructor& constructor : command->Constructors)
            if ((signal = constructor.TryCreate(parsed.Params))) break;
    } catch (const std::exception& error) {
        Print(rt::Format("Error: {0}", std::string(error.what())));
        return;
    }
    if (!signal) {
        Print(rt::Format("Error argument number. Must be {0} arguments",
                         static_cast<std::int32_t>(command->Constructors.front().ParameterCount)));
        return;
    }
    // The line is remembered before it is sent, so a command whose sending throws can still be
    // recalled and corrected. Lines that never became a signal aren't kept.
    _PreviousCommand.push_front(line);
    StoreHistory();
    if (!_SenderFactory) _SenderFactory.emplace(_SignalBus);
    try {
        _SenderFactory->GetSender(signal)->Send();
    } catch (const std::exception& error) {
        Print(rt::Format("Error: {0}", std::string(error.what())));
        return;
    }
    // The command itself may have closed the console, so open_ is read after sending.
    if (open_) UpdateQuickButtons(line);
}

void DevGameConsoleService::UpdateQuickButtons(const std::string& line) {
    ui::DevConsolePanel* panel = _DevConsolePanel.get();
    if (!panel) return;
    ui::ButtonTextView* last = panel->_LastCommand.get();
    // Once a quick button has been picked, the label keeps that choice and newer lines don't
    // replace it until Clear resets _OverrideRepeat.
    if (!_OverrideRepeat && last && last->ButtonText) last->ButtonText->set_text(line);
    if (!_RepeatActive) {
        ShowObject(panel->_RepeatButton.get(), true);
        ShowObject(last, true);
        _RepeatActive = true;
    }
    // Removes references to destroyed buttons first, because the code below dereferences entries
    // without testing them.
    std::erase_if(_CommandButtonList, [](const engine::Ref<ui::ButtonTextView>& b) { return !b; });
    // The vector runs from least to most recently used, while the panel shows the latest first.
    // With "a", "b", "c", running "a" again gives "b", "c", "a" and moves its button to the first
    // sibling place.
    auto moveToEnd = [this](std::size_t index) {
        engine::Ref<ui::ButtonTextView> button = _CommandButtonList[index];
        _CommandButtonList.erase(_CommandButtonList.begin() + static_cast<std::ptrdiff_t>(index));
        _CommandButtonList.push_back(button);
        button->transform()->SetAsFirstSibling();
        return button.get();
    };
    for (std::size_t i = 0; i < _CommandButtonList.size(); ++i) {
        ui::ButtonTextView* button = _CommandButtonList[i].get();
        if (button->ButtonText && button->ButtonText->text() == line) {
            moveToEnd(i);
            return;
        }
    }
    // At the limit the least recently used button, at index 0, takes the new text instead of
    // another button being created.
    if (_CommandButtonList.size() >= kQuickButtons) {
        ui::ButtonTextView* reused = moveToEnd(0);
        if (reused->ButtonText) reused->ButtonText->set_text(line);
        return;
    }
    ui::ButtonTextView* button = panel->CreateButton();
    if (!button) return;
    ShowObject(button, true);
    button->transform()->SetAsFirstSibling();
    _CommandButtonList.emplace_back(button);
    if (button->ButtonText) button->ButtonText->set_text(line);
    if (button->Button) {
        // A click only selects: it copies this button's text to the last-command label and invokes
        // that label's own click, which Open ties to ToggleCommandList. Repeat then runs the
        // chosen text. The text is read at click time, since a button can be reused for another
        // line.
        button->Button->onClick += [this, self = engine::Ref<ui::ButtonTextView>(button)] {
            ui::DevConsolePanel* console = _DevConsolePanel.get();
            if (!self || !console || !console->_LastCommand) return;
            _OverrideRepeat = true;
            if (console->_LastCommand->ButtonText && self->ButtonText)
                console->_LastCommand->ButtonText->set_text(self->ButtonText->text());
            if (console->_LastCommand->Button) console->_LastCommand->Button->onClick.Invoke();
        };
    }
}

void DevGameConsoleService::ShowHelp() {
    BuildTable();
    Print("///START///");
    for (const auto& [name, type] : *_PossibleSignals) {
        // A class without command names can be in the table but isn't listed. The test is made per
        // name, so the output has a line for each listed name, not for each class.
        const auto marked =
            std::find_if(_Classes.begin(), _Classes.end(), [type = type](const shared::NamedClass& c) {
                return c.Type == type && c.ConsoleCommands.has_value();
            });
        if (marked != _Classes.end()) Print(name);
    }
    Print("///END///");
}

void DevGameConsoleService::Clear() {
    _PreviousCommand.clear();
    // Clearing the list destroys the node the selection may point to, so it must be reset at once.
    // The stored history isn't touched here; the next line that gives a signal overwrites it.
    _CurrentHistoryCommand = _PreviousCommand.end();
    if (ui::DevConsolePanel* panel = _DevConsolePanel.get()) {
        ShowObject(panel->_RepeatButton.get(), false);
        ShowObject(panel->_LastCommand.get(), false);
        if (panel->_CommandList && panel->_CommandList->gameObject())
            panel->_CommandList->gameObject()->SetActive(false);
        for (const engine::Ref<ui::ButtonTextView>& button : _CommandButtonList)
            panel->DestroyButton(button.get());
    }
    // With this false, the next line shows the repeat button and last-command label again.
    _RepeatActive = false;
    _CommandButtonList.clear();
    _OverrideRepeat = false;
}

void DevGameConsoleService::Print(const std::string& text) const {
    // DevConsolePrintService hears this signal and writes the text into the panel; without a bus
    // the text is dropped.
    if (_SignalBus) _SignalBus->FireSignal(std::make_shared<battle::PrintDevConsoleSignal>(text));
}

void DevGameConsoleService::Log(const std::string& text, bool warning) const {
    if (warning)
        core::ConsoleLog::LogWarning(text);
    else
        core::ConsoleLog::Log(text);
    if (LogEcho) LogEcho(WithoutTags(text));
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::DevGameConsoleService)

/*
 * Drives the battle's settings panel from signals and a drop-down. Load subscribes to the signals,
 * finds the panel and fills the drop-down; opening the menu or choosing another asset rebuilds the
 * rows. Each rebuild destroys the old rows, walks the chosen asset's field table and makes one row
 * per serialized field. An edit goes from the row's input through ParseSettingFloat to the field's
 * own writer.
 */
#include "devtools/console/DevelopSettingsContextService.h"

#include <charconv>
#include <system_error>

#include "core/settings/TuningFields.h"
#include "ui/markers/SceneMarkerViews.h"
#include "ui/signals/ClickSignals.h"
#include "ui/views/DropdownView.h"
#include "ui/views/LabelViews.h"

namespace fox::devtools {

namespace {

// The whole text as a number, blanks around it allowed.
bool ParseSettingFloat(const std::string& text, float& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && (*begin == ' ' || *begin == '\t')) ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t')) --end;
    // std::from_chars takes no leading plus, so it is skipped here: " +2.5 " reads as 2.5.
    if (begin < end && *begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, out);
    // Parsing must reach the end of the text: "1,5" stops at the comma and is refused, although
    // out already holds 1. Callers use out only when the result is true.
    return ec == std::errc() && ptr == end && begin != end;
}

}  // namespace

void DevelopSettingsContextService::Load() {
    links_ += _SignalBus->SubscribeScoped<ui::CloseClickSignal>(
        [this](const ui::CloseClickSignal&) { ShowPanel(false); }, this);
    links_ += _SignalBus->SubscribeScoped<ui::SaveSettingsClickSignal>(
        [this](const ui::SaveSettingsClickSignal&) { ShowPanel(false); }, this);
    links_ += _SignalBus->SubscribeScoped<ui::OpenMenuClickSignal>(
        [this](const ui::OpenMenuClickSignal&) {
            // The rows are made anew at each opening, so they show the values the asset holds at
            // that moment.
            ShowPanel(true);
            RebuildSettings();
        },
        this);
    _DevelopmentPanel =
        engine::Ref<ui::DevelopPanel>(_UiService ? _UiService->GetPanel<ui::DevelopPanel>() : nullptr);
    // The signal handlers stay subscribed without a panel; ShowPanel and RebuildSettings test for
    // it themselves.
    if (!_DevelopmentPanel) {
        if (_Logger) _Logger->LogError("Cant find DevelopPanel");
        return;
    }
    _ResourceSettingView = engine::Ref<SettingsView>(
        _ResourceService ? _ResourceService->LoadResource<SettingsView>(kSettingsViewPath) : nullptr);
    auto* list = _DevelopmentPanel->GetView<ui::DropdownView>();
    _DropDawnView = list ? list->Dropdown : engine::Ref<engine::Dropdown>();
    SetupDropDawn();
}

void DevelopSettingsContextService::Unload() {
    links_.Reset();
    dropDawnLink_.Reset();
    // The rows' edit handlers reach this service.
    DestroyRows();
}

void DevelopSettingsContextService::DestroyRows() {
    for (const auto& row : _SettingsViews)
        if (row) engine::Object::Destroy(row.get());
    _SettingsViews.clear();
}

void DevelopSettingsContextService::ShowPanel(bool show) {
    if (_UiService && _DevelopmentPanel) _UiService->DisplayAdditive(_DevelopmentPanel->GetType(), show);
}

// The drop-down's index is used directly as an index into Settings(), so a null asset still gets
// an entry, with an empty name. Leaving it out would shift the assets after it onto the wrong
// names.
void DevelopSettingsContextService::SetupDropDawn() {
    if (!_DropDawnView) return;
    std::vector<std::string> names;
    if (_SettingsGamePlayService)
        for (const auto& settings : _SettingsGamePlayService->Settings())
            names.push_back(settings ? settings->name() : std::string());
    _DropDawnView->ClearOptions();
    _DropDawnView->AddOptions(names);
    // Set before the handler is subscribed and without notifying, so filling the list builds no
    // rows.
    _DropDawnView->SetValueWithoutNotify(0);
    dropDawnLink_ = _DropDawnView->onValueChanged.Subscribe([this](int index) {
        _CurrentSettingsIndex = index;
        RebuildSettings();
    });
}

// The old rows go before any check, so a missing service, an index out of range or a null asset
// leaves the panel without rows. With three assets, indices 0 to 2 are accepted.
void DevelopSettingsContextService::RebuildSettings() {
    DestroyRows();
    if (!_SettingsGamePlayService || !_DevelopmentPanel) return;
    const auto& all = _SettingsGamePlayService->Settings();
    if (_CurrentSettingsIndex < 0 || static_cast<std::size_t>(_CurrentSettingsIndex) >= all.size()) return;
    const auto& settings = all[static_cast<std::size_t>(_CurrentSettingsIndex)];
    if (!settings) return;
    if (auto* name = _DevelopmentPanel->GetView<ui::SettingsNameView>(); name && name->Text)
        name->Text->set_text(settings->name());
    ListFields(core::TunedAssets::Of(*settings), "");
}

// Takes the list by value because it erases from it; the caller's table keeps its ignored fields.
std::vector<core::TunedField> DevelopSettingsContextService::GetProperFields(
    std::vector<core::TunedField> fields) {
    std::erase_if(fields, [](const core::TunedField& f) { return (f.Marks & core::IgnoreMark) != 0; });
    return fields;
}

// Walks the table depth first, filtering ignored fields again at each level. A field marked both
// ways becomes a row and is not entered, and one with neither mark is passed over. The prefix is
// the name of the nearest parent only: "Speed" inside "Wheel" is titled "Wheel.Speed", while at
// the top level it is ".Speed".
void DevelopSettingsContextService::ListFields(const std::vector<core::TunedField>& fields,
                                               const std::string& prefix) {
    for (const core::TunedField& field : GetProperFields(fields)) {
        if ((field.Marks & core::SerializeFieldMark) != 0)
            CreateSettingView(field, prefix);
        else if ((field.Marks & core::DigThisPleaseMark) != 0 && field.Fields)
            ListFields(field.Fields(), field.Name);
    }
}

void DevelopSettingsContextService::CreateSettingView(const core::TunedField& field,
                                                      const std::string& prefix) {
    if (!_ResourceSettingView || !_DevelopmentPanel) return;
    auto* root = _DevelopmentPanel->GetView<ui::SettingsRootView>();
    auto* row = engine::Object::Instantiate(_ResourceSettingView.get(),
                                            root ? root->transform() : _DevelopmentPanel->transform());
    if (!row) return;
    // Recorded before the label and input are looked at, so DestroyRows also removes a row that
    // has no input.
    _SettingsViews.emplace_back(row->gameObject());
    if (row->SettingName) row->SettingName->set_text(prefix + "." + field.Name);
    if (!row->InputField) return;
    row->InputField->SetTextWithoutNotify(field.Text ? field.Text() : std::string());
    // Handlers already on the input are dropped, leaving the one added below. That one copies the
    // writer, since the field belongs to a temporary list that is gone once ListFields ends.
    row->InputField->onEndEdit.Clear();
    // The field is bound to the loaded asset, which outlives the row: the settings stay loaded.
    row->InputField->onEndEdit.Add([this, write = field.WriteFloat](const std::string& text) {
        float value = 0;
        // Text that does not parse never reaches the writer, so the asset keeps its value.
        if (!ParseSettingFloat(text, value) || !write || !write(value))
            if (_Logger) _Logger->LogError("Cant parse input to float! ");
    });
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::DevelopSettingsContextService)

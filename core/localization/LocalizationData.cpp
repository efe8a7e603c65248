/*
 * Builds a key-to-texts table from the injected rows and answers lookups in the current locale.
 * Construction runs in a fixed order: dependencies, table, then locale. Lookups read the table and
 * the locale together, so changing the locale changes what later calls return, and the event tells
 * listeners to fetch their texts again.
 */
#include "core/localization/LocalizationData.h"

#include "core/di/ContainerHolder.h"
#include "core/formatting/CultureInfoHelper.h"
#include "engine/core/Engine.h"
#include "engine/settings/PlayerPrefs.h"

namespace fox::core {
namespace {

// The running engine's stored settings (made on first use); the process-wide ones without an engine.
engine::PlayerPrefs& StoredSettings() {
    if (engine::Engine* running = engine::Engine::Current()) return running->playerPrefs();
    return engine::PlayerPrefs::Current();
}

}  // namespace

// Virtual calls made from here reach this class's own versions. A subclass that overrides a step
// takes the deferring constructor and calls Initialize from its own.
LocalizationData::LocalizationData() : LocalizationData(DeferInitialization{}) {
    Initialize();
}

LocalizationData::LocalizationData(DeferInitialization) {
    // One handler from the start, so raising the event never finds it empty.
    OnChangeLocale.Add([] {});
}

void LocalizationData::Initialize() {
    ResolveDependencies();
    ProcessDefinitions();
    SetCurrentLocale(ChooseCurrentLocale());
}

void LocalizationData::ResolveDependencies() {
    ContainerHolder::Container()->BuildUp<LocalizationData>(*this);
    // Without definitions the table stays empty, and Get answers with the key itself.
    if (!_defs) _defs = std::make_shared<LocalizationDefs>();
}

void LocalizationData::ProcessDefinitions() {
    for (const LocalizationRow& row : _defs->Rows) {
        // A row without a key can name no text; the table comes from downloaded pages.
        if (row.Id.IsNull()) continue;
        Texts texts;
        // Null cells are stored too, so every row has the same 14 locale codes; Languages relies
        // on this.
        for (const LocalizationRow::Column& column : LocalizationRow::Columns)
            texts.insert_or_assign(std::string(column.Name), row.*column.Field);
        // For a repeated key the later row replaces the earlier one whole, null cells included.
        _data.insert_or_assign(*row.Id, std::move(texts));
    }
}

std::string LocalizationData::ChooseCurrentLocale() {
    std::string stored = StoredSettings().GetString(CurrentLocaleKey, NotSetLocale);
    // A stored choice wins over the device. A first run on a French device stores "fr_FR", and a
    // later switch of the device to Russian changes nothing.
    if (stored != NotSetLocale) return stored;
    switch (engine::Application::Current().systemLanguage()) {
        case engine::SystemLanguage::French: return "fr_FR";
        case engine::SystemLanguage::Indonesian: return "id_ID";
        case engine::SystemLanguage::Russian: return "ru_RU";
        default: return std::string(DefaultLanguage);
    }
}

rt::Subscription LocalizationData::AddOnChangeLocale(std::function<void()> handler) {
    return OnChangeLocale.Add(std::move(handler));
}

bool LocalizationData::RemoveOnChangeLocale(rt::Subscription subscription) {
    return OnChangeLocale.Remove(subscription);
}

void LocalizationData::SetCurrentLocale(const std::string& value) {
    // Setting the same locale again neither saves nor raises the event.
    if (value == _currentLocale) return;
    _currentLocale = value;
    engine::PlayerPrefs& prefs = StoredSettings();
    prefs.SetString(CurrentLocaleKey, value);
    prefs.Save();
    // Set before the event, so handlers already see the flag that belongs to the new locale.
    isAsian_ = value == "ja_JP" || value == "zh_TW" || value == "zh_CN" || value == "ko_KR";
    OnChangeLocale.Invoke();
}

engine::SystemLanguage LocalizationData::CurrentLanguage() const {
    return CultureInfoHelper::LocaleToSystemLanguage(_currentLocale, engine::SystemLanguage::English);
}

const std::vector<std::string>& LocalizationData::Languages() {
    if (!_Languages) {
        _Languages.emplace();
        // The first row stands for all; the list is built once and then reused, even when empty.
        if (!_data.empty())
            for (const auto& [locale, text] : _data.begin()->second) _Languages->push_back(locale);
    }
    return *_Languages;
}

std::string LocalizationData::Get(std::string_view key) {
    if (key.empty()) return std::string(key);
    auto row = _data.find(std::string(key));
    if (row == _data.end()) return std::string(key);
    auto text = row->second.find(_currentLocale);
    // An absent cell is a missing translation: the key shows instead.
    if (text == row->second.end() || text->second.IsNull()) return std::string(key);
    return *text->second;
}

std::string LocalizationData::Format(std::string_view key, std::span<const rt::FormatArg> args) {
    std::string text = Get(key);
    // Equality stands for "no text", so a text identical to its key is also returned with its
    // placeholders unfilled.
    if (text == key) return text;
    return rt::FormatList(rt::Culture::Current(), text, args);
}

std::vector<std::string> LocalizationData::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_data.size());
    for (const auto& [key, texts] : _data) keys.push_back(key);
    return keys;
}

}  // namespace fox::core

FOX_TYPE(fox::core::LocalizationData)

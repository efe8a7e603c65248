#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include <tsl/ordered_map.h>

#include "core/contexts/CoreContextService.h"
#include "core/di/InvalidCastException.h"
#include "core/settings/IAppliedSetting.h"
#include "core/settings/IReadonlyReactiveSetting.h"
#include "core/settings/ISavedSetting.h"
#include "core/settings/ReactiveSetting.h"
#include "core/settings/SettingAttribute.h"
#include "core/storage/IStorage.h"

namespace fox::core {

// The user's settings: one record of TState, stored whole under StateName, whose tagged fields
// (TState::SettingAttributes()) are live settings by name after Load. Readers hold GetValue's setting
// and hear its changes; writers set by name, and with SaveOnAnyValueChanged every SetValue stores the
// whole record at once, applied or not, so a restart reads every value written. Without a storage
// (a battle built without the start-up) the settings hold the record's defaults and nothing is saved.
template <class TState>
class SettingsService : public CoreContextService {
    FOX_INLINE_CLASS(SettingsService, TypeName(), CoreContextService)
    FOX_DEPENDENCIES(SettingsService, FOX_PROTECTED_DEPENDENCY(_Storage))

public:
    // The record as stored (or the defaults of CreateDefaultState), one live setting per tagged field in
    // field order. A kind that does not fit its field stops here with "{0} is not {1}!", and so does a
    // name given twice; the settings made before stay.
    void Load() override {
        std::shared_ptr<TState> state =
            _Storage ? _Storage->template LoadData<TState>(StateName(), CreateDefaultState()) : nullptr;
        if (!state) state = CreateDefaultState();
        for (const SettingAttribute<TState>& attribute : TState::SettingAttributes()) {
            std::shared_ptr<ISavedSetting> setting = attribute.Create(*state);
            if (!_Settings.emplace(attribute.Name, std::move(setting)).second)
                throw std::runtime_error("An item with the same key has already been added. Key: " +
                                         attribute.Name);
        }
    }
    void Unload() override { Save(); }

    // The live setting of that name.
    template <class T>
    std::shared_ptr<IReadonlyReactiveSetting<T>> GetValue(std::string_view name) const {
        const std::shared_ptr<ISavedSetting>& setting = Find(name);
        auto typed = std::dynamic_pointer_cast<IReadonlyReactiveSetting<T>>(setting);
        if (!typed)
            throw InvalidCastException(KindName(*setting), rt::TypeOf<IReadonlyReactiveSetting<T>>().Name());
        return typed;
    }

    // Writes through the setting's kind (which decides whether Changed is raised), then saves the record,
    // changed or not, when SaveOnAnyValueChanged.
    template <class T>
    SettingsService& SetValue(std::string_view name, T value) {
        const std::shared_ptr<ISavedSetting>& setting = Find(name);
        auto* typed = dynamic_cast<ReactiveSetting<T>*>(setting.get());
        if (!typed) throw InvalidCastException(KindName(*setting), rt::TypeOf<ReactiveSetting<T>>().Name());
        typed->SetValue(std::move(value));
        if (SaveOnAnyValueChanged()) Save();
        return *this;
    }

    // Announces the pending values of the applied settings, in field order.
    void ApplySettings() {
        for (const auto& [name, setting] : _Settings)
            if (auto* applied = dynamic_cast<IAppliedSetting*>(setting.get())) applied->ApplySetting();
    }

    // A fresh record (untagged fields keep their constructor defaults) with every setting's saved value.
    // Before a complete Load nothing is saved: the stored values of settings not loaded would be lost.
    void Save() {
        if (!_Storage) return;
        auto state = std::make_shared<TState>();
        for (const SettingAttribute<TState>& attribute : TState::SettingAttributes()) {
            auto it = _Settings.find(attribute.Name);
            if (it == _Settings.end()) return;
            attribute.Store(*state, *it->second);
        }
        _Storage->SaveData(StateName(), state);
    }

    virtual const std::string& StateName() const { return _StateName; }
    virtual bool SaveOnAnyValueChanged() const { return _SaveOnAnyValueChanged; }
    virtual std::shared_ptr<TState> CreateDefaultState() const { return std::make_shared<TState>(); }

protected:
    explicit SettingsService(std::shared_ptr<IStorage> storage = nullptr) : _Storage(std::move(storage)) {}

    std::shared_ptr<IStorage> _Storage;

private:
    const std::shared_ptr<ISavedSetting>& Find(std::string_view name) const {
        auto it = _Settings.find(std::string(name));
        if (it == _Settings.end())
            throw std::runtime_error("setting with name " + std::string(name) + " not found!");
        return it->second;
    }
    static std::string KindName(const ISavedSetting& setting) {
        return rt::detail::DemangledName(typeid(setting).name());
    }
    static const char* TypeName() {
        static const std::string name =
            "Nimbus.Settings.SettingsService`1[" + rt::TypeOf<TState>().FullName() + "]";
        return name.c_str();
    }

    tsl::ordered_map<std::string, std::shared_ptr<ISavedSetting>> _Settings;
    std::string _StateName = "Settings";
    bool _SaveOnAnyValueChanged = true;
};

}  // namespace fox::core

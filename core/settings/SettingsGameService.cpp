#include "core/settings/SettingsGameService.h"

#include "core/logging/ConsoleLog.h"
#include "core/settings/records/Records.h"
#include "engine/resources/Resources.h"

namespace fox::core {
namespace {

// The engine owns its assets for its whole life; a record is only borrowed from it.
std::shared_ptr<core::Settings> Borrowed(core::Settings* record) {
    return std::shared_ptr<core::Settings>(std::shared_ptr<void>(), record);
}

}  // namespace

void SettingsGameService::Load() {
    const rt::Type& type = rt::TypeOf<core::Settings>();
    const std::vector<engine::Object*> loaded =
        _ResourceLoaderService ? _ResourceLoaderService->LoadAllResources(type, ResourceFolder)
                               : engine::Resources::LoadAll(ResourceFolder, type);
    for (engine::Object* object : loaded)
        if (auto* record = dynamic_cast<core::Settings*>(object)) _Settings.push_back(Borrowed(record));
    _ByType.clear();
    if (!_Container) return;
    for (const std::shared_ptr<core::Settings>& record : _Settings) {
        std::shared_ptr<rt::Object> object = record;
        _Container->RegisterCustom(record->GetType(), [object] { return object; });
    }
    // The container owns this service: kept past the load, it would own its owner and neither would go.
    _Container.reset();
}

std::shared_ptr<core::Settings> SettingsGameService::Defaults(const rt::Type& type, core::Settings* record) {
    ConsoleLog::LogWarning("SettingsGameService: no " + type.FullName() +
                           " is loaded; its starting values hold");
    return Borrowed(record);
}

}  // namespace fox::core

FOX_TYPE(fox::core::SettingsGameService)

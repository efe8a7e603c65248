#include "core/contexts/Context.h"

#include <algorithm>
#include <string>

#include "core/logging/CompositeFormat.h"
#include "core/logging/ILoggerExtensions.h"

namespace fox::core {

void Context::AddService(std::shared_ptr<IUnloadableService> service) {
    _ContextServices.push_back(std::move(service));
}

void Context::AddData(const std::vector<std::shared_ptr<ICompositeData>>& datas) {
    _Datas.insert(_Datas.end(), datas.begin(), datas.end());
}

void Context::RemoveData(int id) {
    std::erase_if(_Datas, [id](const std::shared_ptr<ICompositeData>& data) {
        return data && data->GetDataId() == id;
    });
}

void Context::UnloadService() {
    std::string names;
    for (const auto& service : _ContextServices) {
        auto* object = dynamic_cast<const rt::Object*>(service.get());
        if (object) names += object->GetType().Name();
        names += "\n";
    }
    // A context that was never built up has no logger; its services are unloaded all the same.
    ILoggerExtensions::ConditionalLog(
        _Logger, CompositeFormat::Apply("Unloading context with <b>{0}</b> services! \n {1}",
                                        _ContextServices.size(), names));
    const std::vector<std::shared_ptr<IUnloadableService>> services = _ContextServices;
    for (const auto& service : services) {
        if (service) service->UnloadService();
    }
    // The context is not reused once unloaded; dropping the list breaks the ownership circle between
    // the context and its services (each service holds its context), which would otherwise leak.
    _ContextServices.clear();
}

}  // namespace fox::core

FOX_TYPE(fox::core::Context)

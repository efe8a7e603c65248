#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/contexts/ICompositeData.h"
#include "core/contexts/IUnloadableService.h"
#include "core/di/DependencyTable.h"
#include "core/logging/ILogger.h"
#include "runtime/Object.h"

namespace fox::core {

// The scope of one part of the application's life: the services that joined it, unloaded together
// (first joined, first unloaded), and the composite data records of the units and objects in play.
class Context : public rt::Object, public IUnloadableService {
    FOX_CLASS(Context, "FG.Core.Contexts.Context", rt::Object, IUnloadableService)
    FOX_DEPENDENCIES(Context, FOX_PROTECTED_DEPENDENCY(_Logger))

public:
    // Appends without a duplicate check: a service added twice is unloaded twice.
    void AddService(std::shared_ptr<IUnloadableService> service);
    void AddData(const std::vector<std::shared_ptr<ICompositeData>>& datas);
    // Removes every record whose id holds `id`.
    void RemoveData(int id);

    // The data group of the first record with the id; null when no record has it (or it has no such
    // group).
    template <class TDataGroup>
    std::shared_ptr<TDataGroup> GetDataGroupById(int id) {
        for (const auto& data : _Datas) {
            if (data && data->GetDataId() == id)
                return ObjectCast<TDataGroup>(data->GetDataGroup(rt::TypeOf<TDataGroup>()));
        }
        return nullptr;
    }
    // The data groups of every record that has one, in record order.
    template <class TDataGroup>
    std::vector<std::shared_ptr<TDataGroup>> GetDataGroups() {
        std::vector<std::shared_ptr<TDataGroup>> out;
        for (const auto& data : _Datas) {
            if (!data) continue;
            if (auto group = ObjectCast<TDataGroup>(data->GetDataGroup(rt::TypeOf<TDataGroup>())))
                out.push_back(group);
        }
        return out;
    }
    // The data group of the first record that has one; std::logic_error when none has.
    template <class TDataGroup>
    std::shared_ptr<TDataGroup> GetDataGroup() {
        for (const auto& data : _Datas) {
            if (!data) continue;
            if (auto group = ObjectCast<TDataGroup>(data->GetDataGroup(rt::TypeOf<TDataGroup>())))
                return group;
        }
        throw std::logic_error("Sequence contains no matching element: no data group " +
                               rt::TypeOf<TDataGroup>().FullName());
    }

    // Logs the services, then unloads each in the order in which they joined. An exception from one
    // service's unload stops the rest.
    void UnloadService() override;

    std::size_t ServiceCount() const { return _ContextServices.size(); }
    std::size_t DataCount() const { return _Datas.size(); }

protected:
    std::vector<std::shared_ptr<ICompositeData>> _Datas;
    std::vector<std::shared_ptr<IUnloadableService>> _ContextServices;
    std::shared_ptr<ILogger> _Logger;
};

}  // namespace fox::core

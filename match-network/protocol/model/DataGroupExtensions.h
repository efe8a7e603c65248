#pragma once

#include <memory>
#include <vector>

#include "core/utils/InvalidOperationException.h"
#include "shared-logic/data/CompositeData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// Lookups over a sequence of composites (a range of shared pointers to CompositeData or a class derived
// from it), each through the composite's own cache. A null composite is rt::NullReferenceException.
// The groups are built one composite after another on the caller's thread: one composite's cache is
// never used by two threads, even when the sequence lists it twice.
class DataGroupExtensions {
public:
    // The group of the first composite that gives one; none is core::InvalidOperationException.
    template <class TGroup, class Datas>
    static std::shared_ptr<TGroup> GetDataGroup(const Datas& datas) {
        for (const auto& data : datas)
            if (auto group = Composite(data).template GetDataGroup<TGroup>()) return group;
        throw core::InvalidOperationException("Sequence contains no matching element");
    }

    // Every composite's group, in sequence order, leaving out those that give none.
    template <class TGroup, class Datas>
    static std::vector<std::shared_ptr<TGroup>> GetDataGroupAll(const Datas& datas) {
        std::vector<std::shared_ptr<TGroup>> groups;
        for (const auto& data : datas)
            if (auto group = Composite(data).template GetDataGroup<TGroup>())
                groups.push_back(std::move(group));
        return groups;
    }

    // The group of the first composite whose id equals `id` (two null ids are equal); null when no
    // composite has that id.
    template <class TGroup, class Datas>
    static std::shared_ptr<TGroup> GetDataGroupById(const Datas& datas,
                                                    const std::shared_ptr<shared::protocol::IdIntData>& id) {
        const shared::protocol::CompositeData* found = FindById(datas, id);
        return found ? found->GetDataGroup<TGroup>() : nullptr;
    }

    // The same search; that composite's first component that is a TData.
    template <class TData, class Datas>
    static std::shared_ptr<TData> GetDataById(const Datas& datas,
                                              const std::shared_ptr<shared::protocol::IdIntData>& id) {
        const shared::protocol::CompositeData* found = FindById(datas, id);
        return found ? found->GetData<TData>() : nullptr;
    }

private:
    // The composite's own cached lookups, not those a derived class (UnitData) puts in their place.
    template <class Ptr>
    static const shared::protocol::CompositeData& Composite(const Ptr& data) {
        if (!data) throw rt::NullReferenceException();
        return *data;
    }

    template <class Datas>
    static const shared::protocol::CompositeData* FindById(
        const Datas& datas, const std::shared_ptr<shared::protocol::IdIntData>& id) {
        for (const auto& data : datas) {
            const shared::protocol::CompositeData& composite = Composite(data);
            if (shared::protocol::IdIntData::AreEqual(composite.Id().get(), id.get())) return &composite;
        }
        return nullptr;
    }
};

}  // namespace fox::matchnet::protocol

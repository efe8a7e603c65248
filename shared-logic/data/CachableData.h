#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "runtime/List.h"
#include "runtime/Nullable.h"
#include "runtime/Type.h"
#include "shared-logic/data/CachedData.h"
#include "shared-logic/data/CompositeExtension.h"
#include "shared-logic/data/TypeMap.h"

namespace fox::shared::protocol {

// The per-owner cache of found objects and built groups, per type. TGroup marks the groups the owner
// builds, TObject is what its objects are. Entries appear on the first lookup, a miss included, and
// stay until invalidated: a group built once is returned unchanged even after the owner's objects
// change. Lookups change only the cache, so they are const; one owner is used by one thread at a time.
template <class TGroup, class TObject>
class CachableData {
public:
    using ObjectList = rt::List<std::shared_ptr<TObject>>;

    virtual ~CachableData() = default;

    // What lookups and groups are made from.
    virtual const ObjectList& Objects() const = 0;

    // The owner's group of type G (built once, a failed build remembered), or null.
    template <class G>
    std::shared_ptr<G> GetDataGroup() const {
        static_assert(std::is_base_of_v<TGroup, G>, "a group of this owner's kind");
        const rt::Type* key = &rt::TypeOf<G>();
        if (const auto* hit = _DataGroupCache.Find(key)) return CastTo<G>(hit->Data);
        std::shared_ptr<G> built = CompositeExtension::GetCompositeDataGroup<G>(Objects());
        _DataGroupCache.Set(key, CachedData<TGroup>(built));
        return built;
    }

    // The first object that is a D (a subclass included), or null.
    template <class D>
    std::shared_ptr<D> GetData() const {
        const rt::Type* key = &rt::TypeOf<D>();
        if (const auto* hit = _CachedDatas.Find(key)) return CastTo<D>(hit->Data);
        std::shared_ptr<D> found;
        for (const auto& object : Objects()) {
            if ((found = std::dynamic_pointer_cast<D>(object))) break;
        }
        _CachedDatas.Set(key, CachedData<TObject>(found));
        return found;
    }
    template <class D>
    bool GetData(std::shared_ptr<D>& data) const {
        data = GetData<D>();
        return data != nullptr;
    }

    // The first object whose run-time type is exactly `type` (a subclass does not match), or null.
    std::shared_ptr<TObject> GetData(const rt::Type& type) const {
        if (const auto* hit = _CachedDatas.Find(&type)) return hit->Data;
        std::shared_ptr<TObject> found;
        for (const auto& object : Objects()) {
            if (object && object->GetType() == type) {
                found = object;
                break;
            }
        }
        _CachedDatas.Set(&type, CachedData<TObject>(found));
        return found;
    }

    // Records an object under its exact type, replacing what was there (a remembered miss included).
    void AddDataToCache(CachedData<TObject> d) {
        if (!d.Data) throw rt::NullReferenceException();
        const rt::Type* key = &d.Data->GetType();
        _CachedDatas.Set(key, std::move(d));
    }

    template <class D>
    void InvalidateDataCache() {
        _CachedDatas.Erase(&rt::TypeOf<D>());
    }
    template <class G>
    void InvalidateDataGroupCache() {
        _DataGroupCache.Erase(&rt::TypeOf<G>());
    }
    void ClearCache() {
        _CachedDatas.Clear();
        _DataGroupCache.Clear();
    }

protected:
    CachableData() = default;

    mutable TypeMap<CachedData<TGroup>> _DataGroupCache;
    mutable TypeMap<CachedData<TObject>> _CachedDatas;
};

}  // namespace fox::shared::protocol

#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "match-network/protocol/caching/MemberAccess.h"
#include "runtime/Object.h"
#include "runtime/Type.h"

namespace fox::matchnet::protocol {

// Values made once per key, on first use; not locked: callers stay on one thread.
template <class TKey, class TValue, class Hash = std::hash<TKey>>
class CacheProvider {
public:
    virtual ~CacheProvider() = default;

    const TValue& Get(const TKey& key) {
        auto found = Cache.find(key);
        if (found == Cache.end()) found = Cache.emplace(key, ExtractFromCache(key)).first;
        return found->second;
    }

    std::unordered_map<TKey, TValue, Hash> Cache;

protected:
    virtual TValue ExtractFromCache(const TKey& key) = 0;
};

template <class TKey, class TValue, class Hash = std::hash<TKey>>
class FuncCacheProvider final : public CacheProvider<TKey, TValue, Hash> {
public:
    explicit FuncCacheProvider(std::function<TValue(const TKey&)> provider)
        : FuncProvider(std::move(provider)) {}

    std::function<TValue(const TKey&)> FuncProvider;

protected:
    TValue ExtractFromCache(const TKey& key) override { return FuncProvider(key); }
};

// A maker of a registered type's instances by its parameterless factory; a type without one makes none.
class ConstructorCacheProvider final
    : public CacheProvider<const rt::Type*, std::function<std::shared_ptr<rt::Object>()>> {
protected:
    std::function<std::shared_ptr<rt::Object>()> ExtractFromCache(const rt::Type* const& type) override {
        if (type == nullptr || !type->HasFactory()) return [] { return std::shared_ptr<rt::Object>(); };
        return [type] { return type->CreateInstance(); };
    }
};

// Readers of fields: a callable (instance) to the field's value, boxed.
class FieldGetterCacheProvider final : public CacheProvider<MemberKey, MemberAccess::Getter, MemberKeyHash> {
protected:
    MemberAccess::Getter ExtractFromCache(const MemberKey& field) override {
        return MemberAccess::Field(field).get;
    }
};
// Writers of fields: a callable (instance, value) that converts the value and assigns it.
class FieldSetterCacheProvider final : public CacheProvider<MemberKey, MemberAccess::Setter, MemberKeyHash> {
protected:
    MemberAccess::Setter ExtractFromCache(const MemberKey& field) override {
        return MemberAccess::Field(field).set;
    }
};
class PropertyGetterCacheProvider final
    : public CacheProvider<MemberKey, MemberAccess::Getter, MemberKeyHash> {
protected:
    MemberAccess::Getter ExtractFromCache(const MemberKey& property) override {
        return MemberAccess::Property(property).get;
    }
};
// A read-only property has no setter: std::invalid_argument.
class PropertySetterCacheProvider final
    : public CacheProvider<MemberKey, MemberAccess::Setter, MemberKeyHash> {
protected:
    MemberAccess::Setter ExtractFromCache(const MemberKey& property) override {
        const MemberAccess::Accessors& a = MemberAccess::Property(property);
        if (!a.set) throw std::invalid_argument("the property " + property.Name + " has no setter");
        return a.set;
    }
};

}  // namespace fox::matchnet::protocol

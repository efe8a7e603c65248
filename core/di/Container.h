#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/di/ContainerKey.h"
#include "core/di/DependencyTable.h"
#include "core/di/IProviderWrapper.h"
#include "core/di/ObjectPtr.h"
#include "core/di/ProviderWrapper.h"
#include "core/di/TypesCache.h"
#include "core/di/providers/ActivatorObjectProvider.h"
#include "core/di/providers/CustomProvider.h"
#include "core/di/providers/CustomProviderNonGeneric.h"
#include "core/di/providers/CustomProviderSingleton.h"
#include "core/di/providers/InstanceProvider.h"
#include "core/di/providers/SingletonProvider.h"
#include "runtime/Event.h"
#include "runtime/Object.h"

namespace fox::core {

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

// Maps keys (a type and an optional name) to providers and injects objects' dependency fields.
// A key this container lacks is asked of ParentContainer. Resolution failures never throw: the
// result is absent and a text goes to OnErrorLog.
class Container : public rt::Object {
    FOX_CLASS(Container, "UnityDI.Container", rt::Object)

public:
    using Name = std::optional<std::string>;

    Container() = default;
    ~Container() override = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Not owned: set by whoever creates a child container.
    std::weak_ptr<Container> ParentContainer;
    rt::Event<const std::string&> OnErrorLog;
    rt::Event<const std::exception_ptr&> OnInjectedException;
    // With no parent, a missing key yields absent without a message.
    bool IgnoreResolveErrors = false;

    // Registration: each stores one provider under one key and returns the container. A key that is
    // already present keeps its place and gets the new provider.

    // A new TDerived on every resolve, built up, under the key TBase.
    template <class TBase, class TDerived = TBase>
    Container& RegisterType(Name name = {}) {
        static_assert(std::is_convertible_v<TDerived*, TBase*>);
        return RegisterProvider<TBase>(std::make_shared<ActivatorObjectProvider<TDerived>>(),
                                       std::move(name));
    }

    // One TDerived, created and built up on the first resolve of TBase.
    template <class TBase, class TDerived = TBase>
    Container& RegisterSingleton(Name name = {}) {
        static_assert(std::is_convertible_v<TDerived*, TBase*>);
        return RegisterProvider<TBase>(std::make_shared<SingletonProvider<TDerived>>(), std::move(name));
    }

    // `obj` itself, never built up; the key is TBase when given, else obj's static type.
    template <class TBase = void, class TDerived>
    Container& RegisterInstance(std::shared_ptr<TDerived> obj, Name name = {}) {
        using Key = std::conditional_t<std::is_void_v<TBase>, TDerived, TBase>;
        static_assert(std::is_convertible_v<TDerived*, Key*>);
        return RegisterProvider<Key>(std::make_shared<InstanceProvider<TDerived>>(std::move(obj)),
                                     std::move(name));
    }

    // The factory's result on every resolve; the key is TBase when given, else the factory's type.
    template <class TBase = void, class F>
    requires std::is_invocable_v<F&> Container& RegisterCustom(F factory, Name name = {}) {
        using Derived = typename std::invoke_result_t<F&>::element_type;
        using Key = std::conditional_t<std::is_void_v<TBase>, Derived, TBase>;
        static_assert(std::is_convertible_v<Derived*, Key*>);
        return RegisterProvider<Key>(std::make_shared<CustomProvider<Derived>>(std::move(factory)),
                                     std::move(name));
    }

    // An untyped factory for a type known at run time, unnamed.
    Container& RegisterCustom(const rt::Type& type, CustomProviderNonGeneric::Factory factory);

    // The factory's first present result, kept.
    template <class TBase = void, class F>
    requires std::is_invocable_v<F&> Container& RegisterCustomSingleton(F factory, Name name = {}) {
        using Derived = typename std::invoke_result_t<F&>::element_type;
        using Key = std::conditional_t<std::is_void_v<TBase>, Derived, TBase>;
        static_assert(std::is_convertible_v<Derived*, Key*>);
        return RegisterProvider<Key>(std::make_shared<CustomProviderSingleton<Derived>>(std::move(factory)),
                                     std::move(name));
    }

    // Whatever `provider` (an IObjectProvider of some TDerived) returns, under TBase or TDerived.
    template <class TBase = void, class P>
    Container& RegisterProvider(std::shared_ptr<P> provider, Name name = {}) {
        using Derived = typename P::ObjectType;
        using Key = std::conditional_t<std::is_void_v<TBase>, Derived, TBase>;
        static_assert(std::is_convertible_v<Derived*, Key*>);
        std::shared_ptr<IObjectProvider<Derived>> typed = std::move(provider);
        return Store(ContainerKey{&rt::TypeOf<Key>(), std::move(name)},
                     std::make_shared<ProviderWrapper<Derived>>(std::move(typed)));
    }

    Container& RegisterTypeProvider(const rt::Type& type, std::shared_ptr<IProviderWrapper> wrapper,
                                    Name name = {});
    // The same wrapper under `type` and each of its base classes, the root object type excluded;
    // interfaces are not keys.
    Container& RegisterTypeProviderWithInheritance(const rt::Type& type,
                                                   const std::shared_ptr<IProviderWrapper>& wrapper,
                                                   const Name& name = {});

    // Resolution.

    // The object of the key here or in an ancestor; absent on failure (reported to OnErrorLog).
    ObjectPtr Resolve(const rt::Type& type, const Name& name = {});
    // As above, typed: an object of another type throws InvalidCastException.
    template <class T>
    std::shared_ptr<T> Resolve(const Name& name = {}) {
        return ObjectCast<T>(Resolve(rt::TypeOf<T>(), name));
    }

    // Whether this container itself holds the key; parents are not asked.
    bool IsRegistred(const rt::Type& type, const Name& name = {}) const;
    template <class T>
    bool IsRegistred(const Name& name = {}) const {
        return IsRegistred(rt::TypeOf<T>(), name);
    }

    // Every distinct object registered here or in an ancestor under a key assignable to `type`,
    // whatever its name, at its first place (this container first, keys in registration order).
    virtual std::vector<ObjectPtr> ResolveAll(const rt::Type& type);
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> out;
        for (const ObjectPtr& o : ResolveAll(rt::TypeOf<T>())) out.push_back(ObjectCast<T>(o));
        return out;
    }

    // Removes the key from this container only; a parent's registration becomes visible again.
    bool Unregister(const rt::Type& type, const Name& name = {});
    template <class T>
    bool Unregister(const Name& name = {}) {
        return Unregister(rt::TypeOf<T>(), name);
    }

    // Injects the fields visible through `type` (which must be obj's class or one of its bases), in
    // order, then calls OnInjected when obj is an IDependent. Every call injects anew.
    void BuildUp(const rt::Type& type, rt::Object& obj);
    // Injects obj as T, the type named by the caller, not obj's own type.
    template <class T>
    requires(!detail::IsSharedPtr<std::remove_cv_t<T>>::value) void BuildUp(T& obj) {
        BuildUp(rt::TypeOf<T>(), AsObject(obj));
    }
    template <class T>
    void BuildUp(const std::shared_ptr<T>& obj) {
        if (!obj) throw std::invalid_argument("BuildUp of a null object");
        BuildUp(rt::TypeOf<T>(), AsObject(*obj));
    }

    // Builds the field lists of `types` now so that later injections find them ready.
    void PrepareCache(std::span<const rt::Type* const> types);

    // Drops every registration, so that what was registered and holds the container lets go of it.
    void Clear();

protected:
    // Asks `provider`, registered in `container` under `key`, on behalf of ResolveAll.
    virtual ObjectPtr GetObject(Container& container, IProviderWrapper& provider, const ContainerKey& key);

private:
    Container& Store(ContainerKey key, std::shared_ptr<IProviderWrapper> provider);
    void ReportError(const std::string& text);

    TypesCache types_cache_;
    tsl::ordered_map<ContainerKey, std::shared_ptr<IProviderWrapper>, ContainerKeyHash> providers_;
};

}  // namespace fox::core

/*
 * Implements registration, lookup and field injection over one ordered map from keys to providers.
 * Resolve hands this container to a provider, and BuildUp calls Resolve for each injected field,
 * so a chain of dependencies unfolds as recursion between them. Exceptions from providers end in
 * Resolve or GetObject as a null result plus a log text, whereas BuildUp lets its own exceptions
 * reach the caller.
 */
#include "core/di/Container.h"

#include <unordered_set>

#include "core/di/IDependent.h"
#include "core/di/ResolutionGuard.h"
#include "runtime/DescribeException.h"

namespace fox::core {
namespace {

const std::string kCannotResolve = "Cannot resolve dependency for type ";

// No portable stack trace: the error's message stands alone, with the line break the text expects.
std::string CurrentErrorText() {
    return rt::DescribeException(std::current_exception()) + "\n";
}

}  // namespace

namespace detail {
void BuildUpIn(Container& container, const rt::Type& type, rt::Object& obj) {
    container.BuildUp(type, obj);
}
}  // namespace detail

Container& Container::Store(ContainerKey key, std::shared_ptr<IProviderWrapper> provider) {
    providers_.insert_or_assign(std::move(key), std::move(provider));
    return *this;
}

void Container::ReportError(const std::string& text) {
    OnErrorLog.Invoke(text);
}

Container& Container::RegisterCustom(const rt::Type& type, CustomProviderNonGeneric::Factory factory) {
    return Store(ContainerKey{&type, std::nullopt},
                 std::make_shared<CustomProviderNonGeneric>(type, std::move(factory)));
}

Container& Container::RegisterTypeProvider(const rt::Type& type, std::shared_ptr<IProviderWrapper> wrapper,
                                           Name name) {
    return Store(ContainerKey{&type, std::move(name)}, std::move(wrapper));
}

Container& Container::RegisterTypeProviderWithInheritance(const rt::Type& type,
                                                          const std::shared_ptr<IProviderWrapper>& wrapper,
                                                          const Name& name) {
    const rt::Type& root = rt::Object::StaticType();
    // For C derived from B, this stores the wrapper under C and then B, so an object the wrapper
    // keeps is shared by both keys.
    for (const rt::Type* t = &type; t != nullptr && t != &root; t = t->BaseType()) {
        Store(ContainerKey{t, name}, wrapper);
    }
    return *this;
}

ObjectPtr Container::Resolve(const rt::Type& type, const Name& name) {
    ContainerKey key{&type, name};
    if (auto it = providers_.find(key); it != providers_.end()) {
        std::shared_ptr<IProviderWrapper> provider = it->second;  // it may be replaced meanwhile
        try {
            return provider->GetObject(*this);
        } catch (const CircularDependencyException&) {
            // The catch nearest the cycle wins: if A needs B, B needs A and the second request for
            // A throws, that inner call returns null, B receives a null field, and the outer A can
            // still complete.
            ReportError(kCannotResolve + type.FullName() + ": circular dependency");
            return nullptr;
        } catch (...) {
            ReportError(kCannotResolve + type.Name() + " " + CurrentErrorText());
            return nullptr;
        }
    }
    // Reached only when the key is missing here; a local provider that fails is not retried in the
    // parent. The parent answers with its own providers, error log and IgnoreResolveErrors.
    if (std::shared_ptr<Container> parent = ParentContainer.lock()) return parent->Resolve(type, name);
    if (IgnoreResolveErrors) return nullptr;
    ReportError(kCannotResolve + type.FullName());
    return nullptr;
}

bool Container::IsRegistred(const rt::Type& type, const Name& name) const {
    return providers_.find(ContainerKey{&type, name}) != providers_.end();
}

std::vector<ObjectPtr> Container::ResolveAll(const rt::Type& type) {
    std::vector<ObjectPtr> result;
    std::unordered_set<const rt::Object*> seen;
    std::shared_ptr<Container> keep;  // ancestors stay alive while they are asked
    for (Container* c = this; c != nullptr;) {
        // Providers may register or unregister while they run: walk a copy of the matching entries.
        std::vector<std::pair<ContainerKey, std::shared_ptr<IProviderWrapper>>> matching;
        for (const auto& [key, provider] : c->providers_) {
            if (type.IsAssignableFrom(*key.Type)) matching.emplace_back(key, provider);
        }
        for (const auto& [key, provider] : matching) {
            // Called on this object, so errors from an ancestor's provider go to this container's
            // log.
            ObjectPtr obj = GetObject(*c, *provider, key);
            // The result owns what it lists, so an address in seen cannot be reused by a later
            // object. Null counts as a value: two failing providers leave one null entry.
            if (seen.insert(obj.get()).second) result.push_back(std::move(obj));
        }
        // The next parent is locked before the old keep is released, because c may live only
        // through keep.
        keep = c->ParentContainer.lock();
        c = keep.get();
    }
    return result;
}

ObjectPtr Container::GetObject(Container& container, IProviderWrapper& provider, const ContainerKey& key) {
    try {
        return provider.GetObject(container);
    } catch (const CircularDependencyException&) {
        ReportError(kCannotResolve + key.Type->FullName() + ": circular dependency");
        return nullptr;
    } catch (...) {
        ReportError(kCannotResolve + key.Type->Name() + " " + key.Name.value_or("") + " " +
                    CurrentErrorText());
        return nullptr;
    }
}

bool Container::Unregister(const rt::Type& type, const Name& name) {
    return providers_.erase(ContainerKey{&type, name}) > 0;
}

void Container::Clear() {
    // A provider's object may reach the container as it goes: it finds it empty, not half cleared.
    auto dropped = std::move(providers_);
    providers_.clear();
    dropped.clear();
}

void Container::BuildUp(const rt::Type& type, rt::Object& obj) {
    std::shared_ptr<const CachedType> cached = types_cache_.Get(type);
    for (const CachedDependency& dependency : cached->Dependencies) {
        ObjectPtr value = Resolve(dependency.Field->FieldType(), dependency.Attribute().Name);
        // An absent value is assigned too, so building up again once the key is gone clears the
        // field.
        dependency.Field->Assign(obj, value);
    }
    if (auto* dependent = dynamic_cast<IDependent*>(&obj)) {
        try {
            dependent->OnInjected();
        } catch (...) {
            // Listeners hear of it first, then the same exception goes on; under a Resolve it ends
            // there as a null result.
            OnInjectedException.Invoke(std::current_exception());
            throw;
        }
    }
}

void Container::PrepareCache(std::span<const rt::Type* const> types) {
    for (const rt::Type* t : types) {
        // Called only for its caching effect; null entries are skipped.
        if (t) types_cache_.Get(*t);
    }
}

}  // namespace fox::core

FOX_TYPE(fox::core::Container)

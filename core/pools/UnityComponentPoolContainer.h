/*
 * Declares a registry of component pools with two layers of calls. The forms taking an rt::Type do
 * the work, and the templates are thin wrappers that pass rt::TypeOf<T>() and, where they return a
 * component, convert it through Cast. A null result means nothing could be supplied, while a
 * component of the wrong class raises InvalidCastException.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/contexts/ILoadableService.h"
#include "core/di/DependencyTable.h"
#include "core/di/InvalidCastException.h"
#include "core/pools/PoolKey.h"
#include "core/pools/UnityComponentPool.h"
#include "core/resources/IResourceLoaderService.h"
#include "engine/core/Ref.h"
#include "runtime/IDisposable.h"

namespace fox::core {

// The shared pool of reusable scene objects by component class and optional name. Its "Pools" object
// survives scene changes, and so do the idle instances under it.
class UnityComponentPoolContainer final : public rt::Object, public ILoadableService, public rt::IDisposable {
    FOX_CLASS(UnityComponentPoolContainer, "Nimbus.UnityComponentPool.UnityComponentPoolContainer",
              rt::Object, ILoadableService, rt::IDisposable)
    FOX_DEPENDENCIES(UnityComponentPoolContainer, FOX_DEPENDENCY(_ResourceLoaderService))

public:
    using Name = std::optional<std::string>;

    UnityComponentPoolContainer() = default;
    ~UnityComponentPoolContainer() override;

    void LoadService() override;

    // T is the pointer's static class, so a derived component passed through a base pointer is
    // pooled as the base. A null component still registers a pool, but one without a template,
    // whose Pop gives null.
    template <class T>
    UnityComponentPoolContainer& RegisterType(const T* component, const Name& name = {},
                                              int prewarmSize = 0) {
        return RegisterPrefab(component ? component->gameObject() : nullptr, rt::TypeOf<T>(), name,
                              prewarmSize);
    }
    template <class T>
    UnityComponentPoolContainer& RegisterType(std::string path, Name name, int prewarmSize) {
        return RegisterType(std::move(path), rt::TypeOf<T>(), std::move(name), prewarmSize);
    }
    // The template is loaded when first needed: with prewarmSize 0 that is the first Pop or
    // GetSource, not the registration.
    UnityComponentPoolContainer& RegisterType(std::string path, const rt::Type& type, Name name = {},
                                              int prewarmSize = 0);
    // One pool per template in the folder, by the class of its component of `baseType` and its name.
    UnityComponentPoolContainer& RegisterTypes(std::string_view folder, const rt::Type& baseType);
    UnityComponentPoolContainer& RegisterPrefab(engine::GameObject* prefab, const rt::Type& type, Name name,
                                                int prewarmSize);

    bool TypeRegistered(const rt::Type& type, const Name& name = {}) const;
    template <class T>
    bool TypeRegistered(const Name& name = {}) const {
        return TypeRegistered(rt::TypeOf<T>(), name);
    }

    engine::GameObject* GetSource(const rt::Type& type, const Name& name);
    // Gives the component on the template itself, not on a copy, so changes made to it carry over
    // into copies made later.
    template <class T>
    T* GetSource(const Name& name) {
        engine::GameObject* source = GetSource(rt::TypeOf<T>(), name);
        if (!source) return nullptr;
        // The template is passed as the second argument because the component may be null, and
        // Cast needs a live object to name in its exception.
        return Cast<T>(source->GetComponent(rt::TypeOf<T>()), source);
    }

    engine::Component* Pop(const rt::Type& type, const Name& name = {}, bool activate = true);
    template <class T>
    T* Pop(const Name& name = {}, bool activate = true) {
        engine::Component* c = Pop(rt::TypeOf<T>(), name, activate);
        return c ? Cast<T>(c, c) : nullptr;
    }

    void Push(engine::Component* component, const rt::Type& type, const Name& name = {});
    // The lookup uses the pointer's static class: an Archer pushed through an Enemy pointer is
    // looked up as Enemy.
    template <class T>
    void Push(T* component, const Name& name = {}) {
        Push(component, rt::TypeOf<T>(), name);
    }

    void Clear();
    void Dispose() override;

    engine::GameObject* Root() const { return root_.get(); }
    // The pool under the exact key, or null.
    UnityComponentPoolBase* FindPool(const PoolKey& key) const;

private:
    // Unlike FindPool, this accepts looser matches for an unnamed request and logs an error when
    // nothing fits.
    UnityComponentPoolBase* GetPool(const rt::Type& type, const Name& name) const;
    void Add(PoolKey key, std::unique_ptr<UnityComponentPoolBase> pool);
    // A null `c` fails the dynamic_cast and throws too, so callers that allow null must test for
    // it first; `of` must not be null.
    template <class T>
    static T* Cast(engine::Component* c, const rt::Object* of) {
        if (T* t = dynamic_cast<T*>(c)) return t;
        throw InvalidCastException(of->GetType().FullName(), rt::TypeOf<T>().FullName());
    }

    // Path-based pools take the raw pointer at registration, so this must be set before then, and
    // it must stay alive as long as they load templates through it.
    std::shared_ptr<IResourceLoaderService> _ResourceLoaderService;
    // The order decides which pool an unnamed request gets when several fit.
    std::vector<std::pair<PoolKey, std::unique_ptr<UnityComponentPoolBase>>> pools_;  // registration order
    engine::Ref<engine::GameObject> root_;
};

}  // namespace fox::core

#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::core {

// A scene component holding views of type T (filled when its template is built). Copies point at
// the copied views.
template <class T>
class MonoContainer : public View {
    FOX_INLINE_CLASS(MonoContainer, TypeName(), View)

public:
    std::vector<engine::Ref<T>> Views;

    // The first view of type V, remembered per type after the first lookup (a miss included).
    template <class V>
    V* GetView() {
        auto [it, added] = _ViewCache.try_emplace(&rt::TypeOf<V>());
        if (added) {
            for (const engine::Ref<T>& v : Views) {
                if (dynamic_cast<V*>(v.get())) {
                    it->second = engine::Ref<T>(v.get());
                    break;
                }
            }
        }
        return dynamic_cast<V*>(it->second.get());
    }

    // Every view of type V in list order.
    template <class V>
    std::vector<V*> GetViews() const {
        std::vector<V*> out;
        for (const engine::Ref<T>& v : Views) {
            if (V* typed = dynamic_cast<V*>(v.get())) out.push_back(typed);
        }
        return out;
    }

    // The first view of type V in list order for which `match` holds; without a list made.
    template <class V, class Match>
    V* FindView(Match match) const {
        for (const engine::Ref<T>& v : Views) {
            if (V* typed = dynamic_cast<V*>(v.get()); typed && match(*typed)) return typed;
        }
        return nullptr;
    }

    template <class V>
    void AddView(V* view) {
        Views.emplace_back(view);
        _ViewCache[&rt::TypeOf<V>()] = engine::Ref<T>(view);
    }

    // Fills `Views` with every T on this object and below it, inactive ones included, except this
    // container itself; used after views were made from templates at run time.
    void Validate() {
        Views.clear();
        if (engine::GameObject* go = gameObject())
            for (T* view : go->template GetComponentsInChildren<T>(true))
                if (static_cast<const engine::Component*>(view) !=
                    static_cast<const engine::Component*>(this))
                    Views.emplace_back(view);
        OnPostValidate();
    }
    virtual void OnPostValidate() {}

    void RemapReferences(const engine::ObjectRemap& remap) override {
        for (engine::Ref<T>& v : Views) remap(v);
        _ViewCache.clear();
    }

private:
    static const char* TypeName() {
        static const std::string name = "UI.MonoContainer`1[" + rt::TypeOf<T>().FullName() + "]";
        return name.c_str();
    }

    std::map<const rt::Type*, engine::Ref<T>> _ViewCache;
};

}  // namespace fox::core

#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/di/ContainerHolder.h"
#include "core/di/DependencyTable.h"
#include "core/logging/ConsoleLog.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "runtime/Object.h"

namespace fox::core {

// A stack of objects of which only the top one is on; the last one cannot be removed.
template <class T>
class SingleObjectStack : public rt::Object {
    FOX_INLINE_CLASS(SingleObjectStack, TypeName(), rt::Object)

public:
    std::function<void(T*, bool)> OnObjectSwitched = [](T*, bool) {};

    void Push(T* object) {
        if (!object) {
            ConsoleLog::LogError("Can't push null to objects stack");
            return;
        }
        auto it = std::find_if(objects_.begin(), objects_.end(),
                               [object](const engine::Ref<T>& o) { return o.get() == object; });
        if (it != objects_.end()) objects_.erase(it);
        Switch(false);
        objects_.emplace_back(object);
        Switch(true);
    }

    void RemoveObject(T* object) {
        auto it = std::find_if(objects_.begin(), objects_.end(),
                               [object](const engine::Ref<T>& o) { return o.get() == object; });
        if (it == objects_.end()) return;
        if (it + 1 != objects_.end()) {
            objects_.erase(it);
            return;
        }
        if (objects_.size() <= 1) return;
        Switch(false);
        objects_.pop_back();
        Switch(true);
    }

    T* TopObject() const { return objects_.empty() ? nullptr : objects_.back().get(); }
    std::size_t Count() const { return objects_.size(); }

private:
    void Switch(bool on) {
        T* top = TopObject();
        if (!top) return;  // none, or its object was destroyed
        if (OnObjectSwitched) OnObjectSwitched(top, on);
        if (on)
            top->Activate();
        else
            top->Deactivate();
    }

    static const char* TypeName() {
        static const std::string name =
            "CorvidLib.Utils.SingleObjectStack`1[" + rt::TypeOf<T>().FullName() + "]";
        return name.c_str();
    }

    std::vector<engine::Ref<T>> objects_;
};

// A scene object that puts itself on its stack when created and takes itself off when destroyed. T is
// the concrete class (the stack holds it).
template <class T>
class SingleObject : public engine::MonoBehaviour {
    FOX_INLINE_CLASS(SingleObject, TypeName(), engine::MonoBehaviour)
    FOX_DEPENDENCIES(SingleObject, FOX_PROTECTED_DEPENDENCY(_Stack))

public:
    void Awake() override {
        if (auto container = ContainerHolder::Container())
            container->BuildUp(rt::TypeOf<SingleObject>(), *this);
        if (_Stack) _Stack->Push(static_cast<T*>(this));
    }
    void OnDestroy() override {
        if (_Stack) _Stack->RemoveObject(static_cast<T*>(this));
    }
    virtual void Activate() { gameObject()->SetActive(true); }
    virtual void Deactivate() { gameObject()->SetActive(false); }

protected:
    std::shared_ptr<SingleObjectStack<T>> _Stack;

private:
    static const char* TypeName() {
        // T's own type names this one as its base, so T's registered name is not available yet.
        static const std::string name =
            std::string("CorvidLib.Utils.SingleObject`1[") + typeid(T).name() + "]";
        return name.c_str();
    }
};

}  // namespace fox::core

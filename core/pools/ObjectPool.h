/*
 * Copies are made up front, switched off and queued; Spawn takes from the front, places and
 * activates, and Recycle resets and appends at the back. A pool of 3 answers a fourth Spawn with
 * null until a copy comes back.
 */
#pragma once

#include <deque>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace fox::core {

// A fixed queue of prepared copies of one template: Spawn hands out the oldest idle one and makes none
// when all are out.
template <class T>
class ObjectPool {
public:
    ObjectPool(int size, T* prefab, engine::Transform* parent) : template_(prefab), parent_(parent) {
        for (int i = 0; i < size; ++i) {
            T* instance =
                engine::Object::Instantiate(prefab, engine::Vector3{}, engine::Quaternion::identity, parent);
            instance->gameObject()->SetActive(false);
            queue_.emplace_back(instance);
        }
    }

    T* Spawn() { return Spawn(engine::Vector3{}, engine::Quaternion::identity, nullptr); }
    T* Spawn(engine::Transform* parent) {
        return Spawn(engine::Vector3{}, engine::Quaternion::identity, parent);
    }
    T* Spawn(const engine::Vector3& position, const engine::Quaternion& rotation, engine::Transform* parent) {
        if (queue_.empty()) return nullptr;
        T* instance = queue_.front().get();
        queue_.pop_front();
        // The dead entry is already popped and nothing replaces it, so this call returns null even
        // when other copies are idle.
        if (!instance) return nullptr;  // destroyed while idle
        // UI copies are placed by anchoredPosition, which takes x and y only; z is dropped.
        if (auto* rect = instance->gameObject()->template GetComponent<engine::RectTransform>())
            rect->set_anchoredPosition({position.x, position.y});
        else
            instance->transform()->set_position(position);
        instance->transform()->set_rotation(rotation);
        // `true` keeps the world placement set above while the parent changes.
        instance->transform()->SetParent(parent, true);
        // Activated last, so code that runs on enabling sees the final placement and parent.
        instance->gameObject()->SetActive(true);
        return instance;
    }

    void Recycle(T* instance) {
        instance->transform()->set_position({});
        instance->transform()->set_rotation(engine::Quaternion::identity);
        instance->transform()->SetParent(parent_.get(), true);
        instance->gameObject()->SetActive(false);
        queue_.emplace_back(instance);
    }

    std::size_t IdleCount() const { return queue_.size(); }

private:
    std::deque<engine::Ref<T>> queue_;
    engine::Ref<T> template_;
    engine::Ref<engine::Transform> parent_;
};

}  // namespace fox::core

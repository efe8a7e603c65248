/*
 * Answers questions about the hierarchy by walking parent_ and children_ directly, but hands
 * changes of parent or sibling order to the engine's World. Those changes do nothing while the
 * transform has no engine.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace fox::engine {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (engine()) engine()->world().SetParent(this, parent, worldPositionStays);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// A child is numbered within its parent, a root by its object's place in the scene's roots. A root
// with no scene, or not listed there, gives 0.
int Transform::GetSiblingIndex() const {
    if (parent_) {
        for (size_t i = 0; i < parent_->children_.size(); ++i) {
            if (parent_->children_[i] == this) return static_cast<int>(i);
        }
        return -1;
    }
    GameObject* go = gameObject();
    if (go && go->scene_) {
        const auto& roots = go->scene_->roots;
        for (size_t i = 0; i < roots.size(); ++i) {
            if (roots[i] == go) return static_cast<int>(i);
        }
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (engine()) engine()->world().SetSiblingIndex(this, index);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

// "a/b" first looks for a child "a", then for "b" under it. Among children of equal name the first
// is taken, with no return to try the others. Empty segments are skipped, so "a//b" works like
// "a/b".
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t cut = path.find('/');
        std::string_view seg = path.substr(0, cut);
        path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
        if (seg.empty()) continue;
        const Transform* next = nullptr;
        for (const Transform* c : t->children_) {
            if (c->gameObject()->name() == seg) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        t = next;
    }
    // A path that is empty or only slashes never leaves this transform and gives null.
    return t == this ? nullptr : const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* parent) const {
    if (!parent) return false;
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == parent) return true;
    }
    return false;
}

void Transform::DetachChildren() {
    // A copy, since SetParent may change children_ during the loop.
    std::vector<Transform*> kids = children_;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::Transform)

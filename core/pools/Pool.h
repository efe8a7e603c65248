/*
 * Keeps a list of view instances and hands them out by predicate or by id, making copies when
 * nothing suits. Whether an instance is free or bound is not kept in the pool but in the
 * PoolObjectMarker of the instance, so pools that list the same instance see the same state. A
 * request looks through the pool's own list first, then asks the source for a free instance, and
 * instantiates only when there is no source to supply one. Binding writes an id into the marker
 * and Refresh clears it; neither removes an instance from the list.
 */
#pragma once

#include <functional>
#include <vector>

#include "core/pools/PoolObjectMarker.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

namespace fox::core {

// View instances, each free or bound to an id. A chained pool borrows free instances from its source,
// which must outlive it; both then list a borrowed instance.
template <class TObject>
class Pool {
public:
    using Callback = std::function<void(TObject*)>;
    using Predicate = std::function<bool(TObject*)>;

    Pool() = default;
    // Fills the pool with number copies up front; zero or less leaves it empty but still keeps the
    // template and callback for the overloads that take no prefab.
    Pool(int number, TObject* prefab, engine::Transform* parent, Callback onCreate = {}, bool active = false)
        : template_(prefab), callback_(std::move(onCreate)) {
        for (int i = 0; i < number; ++i) {
            TObject* instance = engine::Object::Instantiate(prefab, parent);
            objects_.emplace_back(instance);
            // The callback runs before SetActive, so the active argument decides the final state
            // whatever the callback did to it.
            if (callback_) callback_(instance);
            instance->gameObject()->SetActive(active);
        }
    }
    // Leaves template_ and callback_ empty, so a chained pool has to be given the prefab through
    // the longer overloads.
    explicit Pool(Pool* source) : source_(source) {}
    // Lists the same instances as the other pool, not copies of them, and moves them under the new
    // parent. The creation callback is kept for later copies and does not run for these.
    Pool(const Pool& source, engine::Transform* parent)
        : template_(source.template_), callback_(source.callback_) {
        for (const auto& o : source.objects_) {
            objects_.push_back(o);
            if (o) o->transform()->SetParent(parent, false);
        }
    }
    // Shares the instances like the constructor above, but leaves their parents alone and lets
    // visit handle each live one.
    Pool(const Pool& source, const Callback& visit)
        : template_(source.template_), callback_(source.callback_) {
        for (const auto& o : source.objects_) {
            objects_.push_back(o);
            if (o && visit) visit(o.get());
        }
    }

    // The first listed instance the predicate takes, else one borrowed from the source, else a new copy.
    TObject* GetOrCreateObjectFromPool(TObject* prefab, engine::Transform* parent, const Predicate& select,
                                       const Callback& onCreate = {}) {
        for (const auto& o : objects_) {
            if (o && select(o.get())) return o.get();
        }
        TObject* found = nullptr;
        if (source_) {
            // The source is searched with IsFree, not with select, so the borrowed instance need
            // not satisfy select yet; the caller is expected to bind it. A source with nothing
            // free makes and lists a new copy itself, or asks its own source.
            found = source_->GetOrCreateObjectFromPool(prefab, parent, IsFree, onCreate);
            if (found) objects_.emplace_back(found);
        }
        if (!found) {
            found = engine::Object::Instantiate(prefab, parent);
            if (onCreate) onCreate(found);
            objects_.emplace_back(found);
        }
        return found;
    }
    TObject* GetOrCreateObjectFromPool(engine::Transform* parent, const Predicate& select) {
        return GetOrCreateObjectFromPool(template_.get(), parent, select, callback_);
    }

    std::vector<TObject*> GetOrCreateObjectsFromPool(TObject* prefab, engine::Transform* parent,
                                                     const Predicate& select, int count,
                                                     const Callback& onCreate) {
        std::vector<TObject*> out;
        // Own instances must pass select and also have a TObject found by GetComponent. A count of
        // zero or less gives an empty result.
        for (const auto& o : objects_) {
            if (static_cast<int>(out.size()) >= count) break;
            if (o && select(o.get()) && o->gameObject()->template GetComponent<TObject>())
                out.push_back(o.get());
        }
        if (source_ && static_cast<int>(out.size()) < count) {
            // The source is asked for the full count and its result is cut to what is still
            // missing: with count 5 and 2 found above, the first 3 of its 5 are taken.
            for (TObject* o :
                 source_->GetOrCreateObjectsFromPool(prefab, parent, IsFreeByComponent, count, onCreate)) {
                if (static_cast<int>(out.size()) >= count) break;
                out.push_back(o);
            }
        }
        // Reached with something missing only when there is no source, since a source fills its
        // result up to count by this same loop.
        while (static_cast<int>(out.size()) < count) {
            TObject* created = engine::Object::Instantiate(prefab, parent);
            if (onCreate) onCreate(created);
            objects_.emplace_back(created);
            out.push_back(created);
        }
        return out;
    }

    // The instance bound to the id, binding a free or new one to it when there is none.
    TObject* GetOrCreateObjectFromPoolById(TObject* prefab, engine::Transform* parent, const PoolId& id,
                                           bool active = true, const Callback& onCreate = {}) {
        // BoundTo(id) accepts only an instance already carrying the id. Otherwise a free one comes
        // from the source, or a new copy is made, and the lines below bind it.
        TObject* instance = GetOrCreateObjectFromPool(prefab, parent, BoundTo(id), onCreate);
        PoolObjectMarker* marker = MarkerOf(instance);
        if (!marker) marker = instance->gameObject()->template AddComponent<PoolObjectMarker>();
        // Written before SetActive, so whatever reacts to the activation already reads the new id.
        marker->Id = id;
        instance->gameObject()->SetActive(active);
        return instance;
    }
    TObject* GetOrCreateObjectFromPoolById(engine::Transform* parent, const PoolId& id, bool active = true) {
        return GetOrCreateObjectFromPoolById(template_.get(), parent, id, active, callback_);
    }

    // Searches this pool's list only, not the source's, and gives null when no live instance
    // carries the id.
    TObject* GetObjectFromPoolById(const PoolId& id) const {
        const Predicate bound = BoundTo(id);
        for (const auto& o : objects_) {
            if (o && bound(o.get())) return o.get();
        }
        return nullptr;
    }

    void AddObjectToPoolById(const PoolId& id, TObject* view) {
        // The first instance bound to an id keeps it: adding a second view under the same id
        // changes neither the view nor the list.
        if (!view || GetObjectFromPoolById(id)) return;
        auto* marker = view->gameObject()->template GetComponent<PoolObjectMarker>();
        if (!marker) marker = view->gameObject()->template AddComponent<PoolObjectMarker>();
        marker->Id = id;
        objects_.emplace_back(view);
    }

    // Frees every instance where it is.
    void Refresh() {
        for (const auto& o : objects_) {
            if (!o) continue;
            // Only the id is cleared; parent and active state stay as they are. For a borrowed
            // instance this frees it in the source too, as both pools read the same marker.
            if (auto* marker = o->gameObject()->template GetComponent<PoolObjectMarker>()) marker->Id = {};
        }
    }

    std::vector<TObject*> Objects() const {
        std::vector<TObject*> out;
        for (const auto& o : objects_) {
            if (o) out.push_back(o.get());
        }
        return out;
    }

private:
    // A view that implements IPoolable supplies its own marker, which takes precedence over a
    // component lookup.
    static PoolObjectMarker* MarkerOf(TObject* view) {
        if (auto* poolable = dynamic_cast<IPoolable*>(view)) return poolable->GetPoolObjectMarker();
        return view->gameObject()->template GetComponent<PoolObjectMarker>();
    }
    // A view without a marker does not count as free, so it is not lent to a chained pool until it
    // gets one.
    static bool IsFree(TObject* view) {
        PoolObjectMarker* marker = MarkerOf(view);
        return marker && std::holds_alternative<std::monostate>(marker->Id);
    }
    static bool IsFreeByComponent(TObject* view) {
        auto* marker = view->gameObject()->template GetComponent<PoolObjectMarker>();
        return marker && std::holds_alternative<std::monostate>(marker->Id);
    }
    static Predicate BoundTo(const PoolId& id) {
        // The id is captured by value, so the predicate stays valid after the caller's id is gone.
        return [id](TObject* view) {
            PoolObjectMarker* marker = MarkerOf(view);
            return marker && marker->Id == id;
        };
    }

    Pool* source_ = nullptr;
    engine::Ref<TObject> template_;
    Callback callback_;
    // A destroyed instance leaves an empty Ref in the list, which is why the loops test each entry
    // before using it.
    std::vector<engine::Ref<TObject>> objects_;
};

}  // namespace fox::core

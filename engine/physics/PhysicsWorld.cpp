/*
 * Keeps a Bullet world in step with the engine's colliders, bodies and joints, simulates it, and
 * answers ray, sweep and overlap queries. Changes mostly just mark colliders or joints;
 * SyncTransforms later rebuilds what is marked and carries moved transforms over. Step applies
 * asked moves, syncs, pushes velocities in, simulates, writes poses back, then compares the
 * touching pairs with the last step's to send enter and exit messages. Queries sync first, unless
 * the caller of CharacterSweep declines. Bullet objects point back at their Entry, so an entry
 * must leave the Bullet world before it is freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::engine {

namespace {

// Bullet has no single infinite length: rays longer than this are cut to it.
constexpr float kMaxQueryDistance = 1.0e6f;
// Bullet keeps manifold points slightly apart; closer than this counts as touching.
constexpr float kTouchDistance = 1.0e-3f;

btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

// One NaN or infinite component rejects the whole vector, before it can spread through Bullet's
// maths.
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// Exact, unlike the engine's tolerant comparisons: any move is synced.
bool Same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
// q and -q are the same rotation but differ here; that costs a needless sync and nothing else.
bool Same(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// The surfaces of a pair combine by the average, as the game's materials expect.
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    // Bullet's default multiplies the two instead: 0.2 and 0.6 would give 0.12, where this gives
    // 0.4.
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}

// A mirrored object has a negative scale, which must not turn into negative extents of a shape.
Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
float MaxOf(Vector3 v) {
    return std::max(v.x, std::max(v.y, v.z));
}

}  // namespace

// What Bullet holds for one collider, with the pose and scale last handed over. The object points
// at the shape and the shape at the mesh; members are destroyed in reverse order, so the object
// goes first. Entries live on the heap at a fixed address, because Bullet's user pointers and the
// bodies map keep raw pointers to them.
struct Entry {
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;      // the body this collider is the shape of (its primary collider)
    Rigidbody* attached = nullptr;  // its object's body, if any, as of the last build
    bool onBody = false;            // its object has a body, so it moves
    bool trigger = false;
    int layer = 0;
    // Baked into the shape, so a new scale means a rebuild and not just a move.
    Vector3 scale{1, 1, 1};
    Vector3 center{0, 0, 0};  // in the object's space, scaled
    Vector3 position{0, 0, 0};
    Quaternion rotation;
    // The collider's transform, and its chain's pose version when the pose above was taken.
    Transform* transform = nullptr;
    std::uint64_t poseVersion = 0;
    std::unique_ptr<btTriangleMesh> mesh;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    // False for a disabled collider, which keeps its entry but has no object in Bullet.
    bool inWorld = false;
};

// Step puts the collider with the lower address in a, so a pair has one key whichever body Bullet
// lists first.
struct PairKey {
    Collider* a;
    Collider* b;
    friend bool operator<(const PairKey& x, const PairKey& y) {
        // std::less orders any two pointers, which a plain < does not promise for unrelated
        // objects.
        return std::less<>()(x.a, y.a) || (x.a == y.a && std::less<>()(x.b, y.b));
    }
};

// Kept until the next step, so that an exit still knows whether the pair was a trigger pair after
// Bullet has dropped it.
struct PairState {
    bool trigger = false;
    std::vector<ContactPoint> contacts;  // from a's side
};

// The broadphase asks this before it keeps a pair of overlapping boxes. A refused pair gets no
// manifold, so it neither collides nor leads to messages.
class LayerFilter final : public btOverlapFilterCallback {
public:
    explicit LayerFilter(const PhysicsWorld& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
        auto* e0 = static_cast<Entry*>(o0->getUserPointer());
        auto* e1 = static_cast<Entry*>(o1->getUserPointer());
        if (!e0 || !e1) return true;
        if (!e0->onBody && !e1->onBody) return false;  // two static shapes never meet
        // Colliders of one object move together, so they must not push each other apart.
        if (e0->collider->gameObject() == e1->collider->gameObject()) return false;
        return world_.LayersCollide(e0->layer, e1->layer);
    }

private:
    const PhysicsWorld& world_;
};

// Common filter of the masked queries. Objects without an Entry are refused, so a query may read
// the collider of whatever it hit without a null check. With mask 5 (binary 101), layer 2 gives 5
// >> 2 = 1 and passes, while layer 1 gives 2, whose lowest bit is 0.
bool MaskAccepts(const btCollisionObject* object, std::int32_t mask, bool hitTriggers) {
    const auto* e = static_cast<const Entry*>(object->getUserPointer());
    if (!e) return false;
    if (e->trigger && !hitTriggers) return false;
    return (static_cast<std::uint32_t>(mask) >> (e->layer & 31)) & 1u;
}

// Bullet's closest-hit callback with the mask filter, plus a flag that tells whether the shape
// test just run gave a hit. NearestRayHit clears the flag before each candidate.
struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, std::int32_t mask, bool triggers)
        : ClosestRayResultCallback(from, to), mask_(mask), triggers_(triggers) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        reported = true;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    bool reported = false;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MaskAccepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
    }
    std::int32_t mask_;
    bool triggers_;
};

// A ray's nearest hit as Bullet's own ray test finds it, with fewer shape tests: the candidates the
// broadphase gives (in its order) are tested by where the ray enters their boxes, nearest first, and
// none whose box lies beyond the nearest hit so far is tested, since none of its hits could be nearer.
// Between hits equally near, the one first in the broadphase's order wins, as it does in Bullet's test.
struct OrderedRayCandidate {
    // Fraction of the ray's length, 0 at its start and 1 at its end, so it compares directly with
    // Bullet's hit fractions.
    btScalar entry;
    int order;
    const btCollisionObject* object;
};

namespace {

// Only gathers candidates; the shape tests wait until NearestRayHit has sorted them. It holds
// references to the filter and the output list, so both must outlive it.
class OrderedRayCollector final : public btBroadphaseRayCallback {
public:
    OrderedRayCollector(const btVector3& from, const btVector3& to, const RayCallback& filter,
                        std::vector<OrderedRayCandidate>& out)
        : from_(from), delta_(to - from), filter_(filter), out_(out) {
        // As Bullet's own ray test sets them, so that the broadphase visits the same boxes in the same order.
        btVector3 direction = to - from;
        direction.normalize();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] =
                direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = direction.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Filtering here keeps colliders on other layers out of the sort and the shape tests.
        if (!filter_.needsCollision(const_cast<btCollisionObject*>(object)->getBroadphaseHandle()))
            return true;
        out_.push_back({Entry(proxy->m_aabbMin, proxy->m_aabbMax), order_++, object});
        return true;
    }

private:
    // Where the ray enters the box grown by a centimetre (a shape test reports a hit up to a millimetre
    // before the shape): 0 from inside, and 0 where the maths is in doubt, so that the box is tested.
    btScalar Entry(const btVector3& low, const btVector3& high) const {
        constexpr btScalar kSlack = btScalar(0.01);
        btScalar enter = 0;
        // The ray is inside the box only after entering the slab of each axis, so the latest entry
        // counts. Going from x = 0 to x = 10 against a box from 4 to 6, the grown low side is 3.99
        // and the entry 0.399. The exit is not worked out, so the result is a lower bound and not
        // a hit test.
        for (int i = 0; i < 3; ++i) {
            const btScalar lo = low[i] - kSlack;
            const btScalar hi = high[i] + kSlack;
            // A ray that does not move along this axis never enters its slab, and the division
            // would give infinity or NaN.
            if (delta_[i] == btScalar(0)) continue;
            const btScalar t1 = (lo - from_[i]) / delta_[i];
            const btScalar t2 = (hi - from_[i]) / delta_[i];
            enter = std::max(enter, std::min(t1, t2));
        }
        return std::isfinite(enter) ? enter : btScalar(0);
    }

    btVector3 from_;
    btVector3 delta_;
    const RayCallback& filter_;
    std::vector<OrderedRayCandidate>& out_;
    int order_ = 0;
};

// Expects a fresh cb, with no hit and a fraction of 1, which successful shape tests then lower.
// The candidates list is scratch: its old content is dropped and its capacity reused.
void NearestRayHit(btCollisionWorld& world, const btVector3& from, const btVector3& to, RayCallback& cb,
                   std::vector<OrderedRayCandidate>& candidates) {
    candidates.clear();
    OrderedRayCollector collector(from, to, cb, candidates);
    world.getBroadphase()->rayTest(from, to, collector);
    std::sort(candidates.begin(), candidates.end(),
              [](const OrderedRayCandidate& a, const OrderedRayCandidate& b) {
                  return a.entry < b.entry || (a.entry == b.entry && a.order < b.order);
              });
    const btTransform fromPose(btQuaternion::getIdentity(), from);
    const btTransform toPose(btQuaternion::getIdentity(), to);
    int bestOrder = 0;
    for (const OrderedRayCandidate& c : candidates) {
        const btScalar best = cb.m_closestHitFraction;
        // The list is sorted by entry, so the rest cannot be nearer either: with the best hit at
        // 0.3 and the next box entered at 0.35, the search ends. An equal entry is still tested,
        // since it may win the tie.
        if (cb.hasHit() && c.entry > best) break;
        // A hit as near as the best one counts when this candidate comes first in the broadphase's order.
        if (cb.hasHit() && c.order < bestOrder) cb.m_closestHitFraction = std::nextafter(best, btScalar(2));
        // hasHit stays true after the first hit, so it cannot tell whether this candidate gave
        // one.
        cb.reported = false;
        auto* object = const_cast<btCollisionObject*>(c.object);
        btCollisionWorld::rayTestSingle(fromPose, toPose, object, object->getCollisionShape(),
                                        object->getWorldTransform(), cb);
        if (cb.reported) {
            bestOrder = c.order;
        } else {
            // Bullet accepts only hits strictly below the limit, which is why a tie needs it one
            // float step higher. After a miss the old limit returns, or it would creep up with
            // each such candidate.
            cb.m_closestHitFraction = best;
        }
    }
}

}  // namespace

// Closest hit of a swept shape, under the same mask and trigger rules as a ray.
struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, std::int32_t mask, bool triggers)
        : ClosestConvexResultCallback(from, to), mask_(mask), triggers_(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MaskAccepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
    }
    std::int32_t mask_;
    bool triggers_;
};

// Decides what blocks a moving character: solid colliders on a layer that collides with its own,
// either without a body or on a kinematic one. Triggers, the character's own colliders and
// simulated bodies let it through.
struct CharacterSweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
    CharacterSweepCallback(const btVector3& from, const btVector3& to, const PhysicsWorld& world, int layer,
                           const GameObject* self)
        : ClosestConvexResultCallback(from, to), world_(world), layer_(layer), self_(self), dir_(to - from) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        const auto* e = static_cast<const Entry*>(object->getUserPointer());
        if (!e || e->trigger || !e->collider) return false;
        if (e->collider->gameObject() == self_) return false;
        // The body as of the last build: adding or removing one builds the object's colliders again.
        const Rigidbody* rb = e->attached;
        if (rb && !rb->IsDestroyed() && !rb->isKinematic()) return false;
        return world_.LayersCollide(layer_, e->layer);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // dir_ is in world space, so a normal given in the hit object's space is rotated before
        // the two are compared.
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // A surface the capsule moves away from or along does not stop it.
        if (normal.dot(dir_) >= -1.0e-4f * dir_.length()) return btScalar(1);
        // Only a surface that faces the move gets here; for a move of 2 units the dot product must
        // be below -0.0002. A surface turned down above leaves m_closestHitFraction alone, so one
        // farther on can still be found.
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    const PhysicsWorld& world_;
    int layer_;
    const GameObject* self_;
    btVector3 dir_;
};

// Gathers the colliders that a probe shape touches. With collect false it only notes that there
// was one, which is all CheckSphere needs and spares the list.
struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    OverlapCallback(std::int32_t mask, bool triggers, bool collect = true)
        : mask_(mask), triggers_(triggers), collect_(collect) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MaskAccepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask_, triggers_);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() > kTouchDistance) return 0;
        // The probe has no user pointer, so skipping null leaves the world's collider, whichever
        // side Bullet put it on.
        for (const btCollisionObjectWrapper* w : {w0, w1}) {
            const auto* e = static_cast<const Entry*>(w->getCollisionObject()->getUserPointer());
            if (!e) continue;
            any = true;
            // One collider can give several contact points, but is listed once.
            if (collect_ && std::find(found.begin(), found.end(), e->collider) == found.end())
                found.push_back(e->collider);
        }
        return 0;
    }
    std::int32_t mask_;
    bool triggers_;
    bool collect_;
    bool any = false;
    std::vector<Collider*> found;
};

// The order of the members matters: world is built on the configuration, dispatcher, broadphase
// and solver above it, and is destroyed before them. The maps below it are destroyed earlier
// still.
struct PhysicsWorld::Impl {
    explicit Impl(const PhysicsWorld& owner)
        : dispatcher(&configuration),
          filter(owner),
          world(&dispatcher, &broadphase, &solver, &configuration) {
        world.getPairCache()->setOverlapFilterCallback(&filter);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    LayerFilter filter;
    btDiscreteDynamicsWorld world;

    std::unordered_map<Collider*, std::unique_ptr<Entry>> entries;
    // Bodies that have a Bullet body, each with the entry of its primary collider. A body without
    // a usable collider is absent here and is not simulated.
    std::unordered_map<Rigidbody*, Entry*> bodies;
    // A null constraint is a joint still to be built, or one whose bodies are not in Bullet at
    // present.
    std::unordered_map<CharacterJoint*, std::unique_ptr<btTypedConstraint>> joints;
    // Colliders to build again at the next sync, each listed once.
    std::vector<Collider*> dirty;
    std::vector<Rigidbody*> moved;
    // Makes the next sync build every constraint again, not just the one that changed.
    bool joints_dirty = false;
    // The engine's hierarchy version at the last sync: while it holds, an entry whose chain pose
    // version did not move has not moved either.
    std::uint64_t hierarchy = 0;
    // False until the first sync, before which the stored hierarchy version says nothing.
    bool synced = false;
    std::map<PairKey, PairState> pairs;
    // Scratch of the contact step, kept so that a steady set of touching pairs allocates nothing:
    // the pairs being gathered, the nodes of pairs gone (their contact lists keep their capacity)
    // and one manifold's points.
    std::map<PairKey, PairState> gathering;
    std::vector<std::map<PairKey, PairState>::node_type> spareNodes;
    std::vector<ContactPoint> manifoldPoints;
    // One ray's candidates, kept so that a steady frame's rays allocate nothing.
    std::vector<OrderedRayCandidate> rayCandidates;
    // The components of the object a message goes to (taken while in use).
    std::vector<Component*> listeners;

    // Takes an entry out of Bullet; the joints on its body go first, since they point at it.
    void Retire(Entry& e) {
        // upcast gives null for a plain collision object, which no joint can be attached to.
        if (auto* body = e.object ? btRigidBody::upcast(e.object.get()) : nullptr) {
            for (auto& [joint, constraint] : joints) {
                if (constraint &&
                    (&constraint->getRigidBodyA() == body || &constraint->getRigidBodyB() == body)) {
                    world.removeConstraint(constraint.get());
                    constraint.reset();
                }
            }
            joints_dirty = true;
        }
        // The object and its shape stay allocated here. The caller frees them afterwards, when
        // Bullet no longer points at them.
        if (e.inWorld) world.removeCollisionObject(e.object.get());
        if (e.body) bodies.erase(e.body);
        e.inWorld = false;
        e.body = nullptr;
    }
};

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>(*this)) {
    // Both callbacks are Bullet globals, so they apply to every Bullet world in the process.
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    gCalculateCombinedFrictionCallback = &AverageFriction;
    // Bit n of a layer's row says whether it collides with layer n; at the start all layers
    // collide.
    std::fill(std::begin(collides_), std::end(collides_), 0xffffffffu);
    impl_->world.setGravity(ToBt(gravity_));
    hook_ =
        engine_.AddLoopHook(PlayerLoopPoint::FixedUpdate, [this] { Step(engine_.time().fixedDeltaTime()); })
            .id;
}

PhysicsWorld::~PhysicsWorld() {
    // The hook's lambda captures this, so it goes before anything is taken apart. Constraints then
    // leave the world ahead of the bodies they point at.
    engine_.RemoveLoopHook(rt::Subscription{hook_});
    for (auto& [joint, constraint] : impl_->joints) impl_->world.removeConstraint(constraint.get());
    for (auto& [collider, entry] : impl_->entries) {
        if (entry->inWorld) impl_->world.removeCollisionObject(entry->object.get());
    }
}

PhysicsWorld& PhysicsWorld::Current() {
    Engine* engine = Engine::Current();
    if (!engine) throw std::logic_error("Physics needs an engine");
    return engine->physics();
}

// Gives null without an engine, where Current throws, so the result has to be checked.
PhysicsWorld* PhysicsWorld::Existing() {
    Engine* engine = Engine::Current();
    return engine ? engine->physicsIfMade() : nullptr;
}

// Adding a collider again keeps its entry and only marks it for a rebuild. Nothing reaches Bullet
// until the next sync.
void PhysicsWorld::AddCollider(Collider* collider) {
    auto& entry = impl_->entries[collider];
    if (!entry) {
        entry = std::make_unique<Entry>();
        entry->collider = collider;
    }
    ColliderChanged(collider);
}

void PhysicsWorld::RemoveCollider(Collider* collider) {
    auto it = impl_->entries.find(collider);
    if (it == impl_->entries.end()) return;
    Entry& e = *it->second;
    // Bullet must let go of the object before the erase below destroys the entry that owns it.
    impl_->Retire(e);
    // A body may lean on this collider for its shape: the others of the object are built again.
    if (e.onBody) {
        // If this was the primary collider, the rebuild lets another one give the body its shape.
        for (Collider* other : collider->gameObject()->GetComponents<Collider>()) {
            if (other != collider) ColliderChanged(other);
        }
    }
    impl_->entries.erase(it);
    // A pointer left in this list would make the next sync ask entries.at for a missing key, which
    // throws.
    std::erase(impl_->dirty, collider);
    // A pair dropped here takes no part in the next step's comparison, so removing a collider
    // sends no exit message.
    std::erase_if(impl_->pairs,
                  [&](const auto& p) { return p.first.a == collider || p.first.b == collider; });
    if (!impl_->joints.empty()) impl_->joints_dirty = true;
}

// Only marks the collider. Unknown ones are ignored, which keeps the rule that each collider in
// the dirty list has an entry.
void PhysicsWorld::ColliderChanged(Collider* collider) {
    if (!impl_->entries.contains(collider)) return;
    if (std::find(impl_->dirty.begin(), impl_->dirty.end(), collider) == impl_->dirty.end()) {
        impl_->dirty.push_back(collider);
    }
}

// Marks all colliders of the object and not just the primary one, since the body also decides
// whether the others count as moving and which flags they get.
void PhysicsWorld::BodyChanged(Rigidbody* body) {
    if (!body->gameObject()) return;
    for (Collider* c : body->gameObject()->GetComponents<Collider>()) ColliderChanged(c);
    impl_->joints_dirty = true;
}

// A body that asks for several moves before a step is listed once, so its pending move is applied
// once.
void PhysicsWorld::BodyMoved(Rigidbody* body) {
    if (std::find(impl_->moved.begin(), impl_->moved.end(), body) == impl_->moved.end())
        impl_->moved.push_back(body);
}

void PhysicsWorld::RemoveBody(Rigidbody* body) {
    std::erase(impl_->moved, body);
    // Any collider of the object may hold the body as attached, not just the primary one, and the
    // character sweep follows that pointer.
    for (auto& [collider, entry] : impl_->entries) {
        if (entry->attached == body) entry->attached = nullptr;
    }
    auto it = impl_->bodies.find(body);
    if (it == impl_->bodies.end()) return;
    Entry* e = it->second;
    // Until it is built again the collider's Bullet body stays, but nothing reads the component.
    impl_->bodies.erase(it);
    e->body = nullptr;
    ColliderChanged(e->collider);
    impl_->joints_dirty = true;
}

void PhysicsWorld::AddJoint(CharacterJoint* joint) {
    // Makes a null constraint for a new joint and leaves a known one as it is; the next sync does
    // the building.
    impl_->joints[joint];
    impl_->joints_dirty = true;
}

void PhysicsWorld::RemoveJoint(CharacterJoint* joint) {
    auto it = impl_->joints.find(joint);
    if (it == impl_->joints.end()) return;
    // Bullet holds a raw pointer to the constraint, so it is taken out before the erase frees it.
    if (it->second) impl_->world.removeConstraint(it->second.get());
    impl_->joints.erase(it);
}

// Anchor and limits are read only when a constraint is built, so a change to them needs a new one.
void PhysicsWorld::JointChanged(CharacterJoint* joint) {
    if (impl_->joints.contains(joint)) impl_->joints_dirty = true;
}

namespace {

// Makes the shape at its world size. The collider's offset is not part of the shape but comes back
// in center, for the pose to add. A kind of collider not handled here gets an empty shape, which
// touches nothing.
std::unique_ptr<btCollisionShape> MakeShape(const Collider& c, Vector3 scale, Vector3& center,
                                            std::unique_ptr<btTriangleMesh>& mesh) {
    const Vector3 s = Abs(scale);
    if (const auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        // The offset takes the signed scale and the size the absolute one. With scale (-2, 1, 1),
        // a unit box centred at (1, 0, 0) gets centre (-2, 0, 0) and half extents (1, 0.5, 0.5).
        center = Vector3::Scale(box->center(), scale);
        const Vector3 half = Vector3::Scale(Abs(box->size()), s) * 0.5f;
        return std::make_unique<btBoxShape>(ToBt(half));
    }
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        center = Vector3::Scale(sphere->center(), scale);
        // A sphere cannot be stretched, so the largest axis scale sets its radius.
        return std::make_unique<btSphereShape>(std::fabs(sphere->radius()) * MaxOf(s));
    }
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
        center = Vector3::Scale(capsule->center(), scale);
        const int axis = std::clamp(capsule->direction(), 0, 2);
        const float along = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
        const float across = axis == 0   ? std::max(s.y, s.z)
                             : axis == 1 ? std::max(s.x, s.z)
                                         : std::max(s.x, s.y);
        // Bullet wants the length of the cylinder without its caps. A Y capsule of radius 0.5 and
        // height 2 under scale (1, 3, 2) gets radius 0.5 * 2 = 1 and cylinder 2 * 3 - 2 = 4, 6 in
        // all. One too short for its caps gets 0 and becomes a sphere.
        const float radius = std::fabs(capsule->radius()) * across;
        const float cylinder = std::max(0.0f, std::fabs(capsule->height()) * along - 2 * radius);
        if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    if (const auto* meshCollider = dynamic_cast<const MeshCollider*>(&c)) {
        center = {0, 0, 0};
        const auto& v = meshCollider->vertices();
        const auto& t = meshCollider->triangles();
        if (t.size() < 3) return std::make_unique<btEmptyShape>();
        mesh = std::make_unique<btTriangleMesh>();
        // Three indices make a triangle and a leftover is ignored: 7 indices give 2 triangles.
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            auto at = [&](std::size_t k) {
                // The scale goes into the vertices themselves, so the finished shape needs none.
                return ToBt(Vector3::Scale(v[static_cast<std::size_t>(t[k])], scale));
            };
            mesh->addTriangle(at(i), at(i + 1), at(i + 2));
        }
        // The shape only refers to the triangle data, so the entry has to keep the mesh as long as
        // the shape.
        return std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    }
    center = {0, 0, 0};
    return std::make_unique<btEmptyShape>();
}

// The first enabled non-trigger collider of a body's object gives the body its shape.
Collider* PrimaryCollider(Rigidbody& body) {
    // Mesh colliders are passed over too: Bullet's BVH triangle mesh is meant for objects that do
    // not move under forces. Null means the body gets no Bullet body at all.
    for (Collider* c : body.gameObject()->GetComponents<Collider>()) {
        if (c->enabled() && !c->isTrigger() && !dynamic_cast<MeshCollider*>(c)) return c;
    }
    return nullptr;
}

}  // namespace

// Works in three stages: it builds the marked colliders, carries moved poses over, and builds the
// joints last, because they need the bodies and poses of the first two. Everything that reads the
// Bullet world relies on this having run since the last change.
void PhysicsWorld::SyncTransforms() {
    Impl& m = *impl_;
    // Building one entry may mark others (a body's other colliders): walk until none is left.
    while (!m.dirty.empty()) {
        Collider* collider = m.dirty.back();
        m.dirty.pop_back();
        Entry& e = *m.entries.at(collider);
        // The entry is taken out of Bullet first, then freed from the outside in: the object uses
        // the shape and the shape uses the mesh.
        m.Retire(e);
        e.object.reset();
        e.shape.reset();
        e.mesh.reset();
        // A disabled collider stops here with its entry empty and inWorld false, until a later
        // change marks it again.
        if (!collider->enabled() || !collider->gameObject()) continue;
        Transform* t = collider->transform();
        e.transform = t;
        e.poseVersion = t->ChainPoseVersion();
        e.scale = t->lossyScale();
        e.shape = MakeShape(*collider, e.scale, e.center, e.mesh);
        e.trigger = collider->isTrigger();
        e.layer = collider->gameObject()->layer();
        e.position = t->position();
        e.rotation = t->rotation();
        Rigidbody* rb = collider->attachedRigidbody();
        e.attached = rb;
        e.onBody = rb != nullptr;
        // Bullet's origin is the middle of the shape, not the object's position. An unrotated
        // object at (3, 0, 0) with centre (0, 1, 0) is placed at (3, 1, 0). Step undoes this when
        // it writes poses back.
        const btTransform pose(ToBt(e.rotation), ToBt(e.position + e.rotation * e.center));
        const PhysicMaterial& mat = collider->sharedMaterial();
        if (rb && PrimaryCollider(*rb) == collider) {
            const bool kinematic = rb->isKinematic();
            // Bullet takes a mass of 0 as immovable, which suits a kinematic body. A simulated
            // body is therefore kept at 0.0001 or more.
            const float mass = kinematic ? 0.0f : std::max(rb->mass(), 1.0e-4f);
            btVector3 inertia(0, 0, 0);
            if (!kinematic) e.shape->calculateLocalInertia(mass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, e.shape.get(), inertia);
            info.m_startWorldTransform = pose;
            auto body = std::make_unique<btRigidBody>(info);
            if (kinematic)
                body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Has to be set before the body is added, since adding it is when Bullet gives it the
            // world's gravity.
            if (!rb->useGravity()) body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            const CollisionDetectionMode mode = rb->collisionDetectionMode();
            if (mode == CollisionDetectionMode::Continuous ||
                mode == CollisionDetectionMode::ContinuousDynamic) {
                btVector3 center;
                btScalar radius;
                // The bounding sphere sets the scale of the sweep: with radius 0.5, a step that
                // moves the body more than 0.25 is swept with a sphere of radius 0.25. Other modes
                // skip this and can pass through thin shapes.
                e.shape->getBoundingSphere(center, radius);
                body->setCcdMotionThreshold(radius * 0.5f);
                body->setCcdSweptSphereRadius(radius * 0.5f);
            }
            e.object = std::move(body);
            e.body = rb;
            m.bodies[rb] = &e;
        } else {
            // The remaining colliders become plain collision objects that forces do not move.
            // Those on a body follow its transform and are flagged kinematic, the rest stay
            // static.
            e.object = std::make_unique<btCollisionObject>();
            e.object->setCollisionShape(e.shape.get());
            e.object->setWorldTransform(pose);
            if (rb)
                e.object->setCollisionFlags(e.object->getCollisionFlags() |
                                            btCollisionObject::CF_KINEMATIC_OBJECT);
        }
        if (e.trigger) {
            // Bullet still makes manifolds for such an object, which Step reads for trigger
            // messages, but the solver does not push on them.
            e.object->setCollisionFlags(e.object->getCollisionFlags() |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
        e.object->setRestitution(mat.bounciness);
        // Bullet has a single sliding friction per object, so staticFriction is not passed on.
        e.object->setFriction(mat.dynamicFriction);
        // Keeps Bullet from putting the object to sleep, so velocities set by Step take effect
        // each time.
        e.object->setActivationState(DISABLE_DEACTIVATION);
        // Set before the object is added, because adding can already call LayerFilter, which lets
        // a pair through when it finds no Entry.
        e.object->setUserPointer(&e);
        if (auto* body = btRigidBody::upcast(e.object.get())) {
            m.world.addRigidBody(body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        } else {
            m.world.addCollisionObject(e.object.get(), btBroadphaseProxy::DefaultFilter,
                                       btBroadphaseProxy::AllFilter);
        }
        e.inWorld = true;
        m.joints_dirty = true;
    }
    const std::uint64_t hierarchy = engine_.world().hierarchyVersion();
    // A pose version can be trusted only while the hierarchy is the one it was taken under.
    const bool chainsHold = m.synced && hierarchy == m.hierarchy;
    m.hierarchy = hierarchy;
    m.synced = true;
    for (auto& [collider, entry] : m.entries) {
        Entry& e = *entry;
        if (!e.inWorld) continue;
        Transform* t = e.transform;
        // Read ahead of the early exits below, so that queries see a new layer even on a collider
        // that stands still.
        e.layer = collider->gameObject()->layer();
        // Computing world poses is most of a sync: most colliders stand still between two.
        const std::uint64_t version = t->ChainPoseVersion();
        if (chainsHold && version == e.poseVersion) continue;
        e.poseVersion = version;
        const Vector3 position = t->position();
        const Quaternion rotation = t->rotation();
        if (!Same(t->lossyScale(), e.scale)) {
            // The scale is part of the shape, so moving the object is not enough; the collider is
            // marked and built again by the pass below.
            ColliderChanged(collider);
            continue;
        }
        if (Same(position, e.position) && Same(rotation, e.rotation)) continue;
        e.position = position;
        e.rotation = rotation;
        e.object->setWorldTransform(btTransform(ToBt(rotation), ToBt(position + rotation * e.center)));
        // Without this the broadphase would keep the old box, and queries could miss the collider
        // at its new place.
        m.world.updateSingleAabb(e.object.get());
    }
    if (!m.dirty.empty()) SyncTransforms();
    if (m.joints_dirty) {
        m.joints_dirty = false;
        for (auto& [joint, constraint] : m.joints) {
            // Bullet lets go of the old constraint before the reset frees it. All joints are built
            // anew here, since a rebuilt body has a new address.
            if (constraint) m.world.removeConstraint(constraint.get());
            constraint.reset();
            if (!joint->gameObject() || joint->connectedBodyLost()) continue;
            Rigidbody* own = joint->GetComponent<Rigidbody>();
            auto a = own ? m.bodies.find(own) : m.bodies.end();
            // The joint stays null while its body is not in Bullet. Building that body later sets
            // joints_dirty, which brings the joint back here.
            if (a == m.bodies.end()) continue;
            auto* bodyA = btRigidBody::upcast(a->second->object.get());
            const Vector3 anchorWorld = joint->transform()->TransformPoint(joint->anchor());
            const btTransform poseA = bodyA->getWorldTransform();
            // The anchor is turned from world space into the space of body A, whose origin is the
            // middle of its shape.
            const btTransform frameA(btQuaternion::getIdentity(), poseA.inverse() * ToBt(anchorWorld));
            // Without a connected body the joint holds to the world where it stands now.
            btRigidBody* bodyB = &btTypedConstraint::getFixedBody();
            if (Rigidbody* other = joint->connectedBody()) {
                auto b = m.bodies.find(other);
                if (b == m.bodies.end()) continue;
                bodyB = btRigidBody::upcast(b->second->object.get());
            }
            // Both frames meet at the anchor as the bodies stand now.
            const btTransform frameB = bodyB->getWorldTransform().inverse() * (poseA * frameA);
            auto c = std::make_unique<btConeTwistConstraint>(*bodyA, *bodyB, frameA, frameB);
            // Bullet takes radians: a limit of 45 degrees becomes about 0.785. The same swing
            // limit serves both swing axes, giving a round cone.
            const float swing = joint->swingLimit() * 3.14159265f / 180.0f;
            c->setLimit(swing, swing, joint->twistLimit() * 3.14159265f / 180.0f);
            // The true turns off collisions between the two joined bodies, which often overlap at
            // the joint.
            m.world.addConstraint(c.get(), true);
            constraint = std::move(c);
        }
    }
}

void PhysicsWorld::Step(float dt) {
    // Written this way round so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0)) return;
    Impl& m = *impl_;
    // Asked moves place the objects; the sync below carries them into the simulation.
    std::vector<Rigidbody*> moved;
    // Taking the list first means that a move asked for while these are applied waits for the next
    // step.
    moved.swap(m.moved);
    // A destroyed body's memory lasts until its destructor takes it off the list.
    for (Rigidbody* rb : moved) {
        if (!rb->IsDestroyed()) rb->ApplyPendingMove();
    }
    SyncTransforms();
    for (auto& [rb, e] : m.bodies) {
        auto* body = btRigidBody::upcast(e->object.get());
        // Kinematic bodies follow their transforms, so no velocity goes in here and none is read
        // back below.
        if (rb->isKinematic()) continue;
        // The component's velocity is the one that counts and Bullet's is overwritten. A pending
        // acceleration of 10 over a step of 0.02 adds 0.2. Gravity is not included, as Bullet adds
        // it itself.
        const Vector3 v = rb->velocity() + rb->TakePendingAcceleration() * dt;
        // A velocity that is not finite becomes zero, so that one bad value does not ruin the pose
        // of the body and of whatever it touches.
        body->setLinearVelocity(Finite(v) ? ToBt(v) : btVector3(0, 0, 0));
        const Vector3 w = rb->angularVelocity();
        body->setAngularVelocity(Finite(w) ? ToBt(w) : btVector3(0, 0, 0));
    }
    // With 0 substeps allowed Bullet takes exactly one step of dt, without splitting it or
    // carrying time over, so one call here is one simulation step.
    m.world.stepSimulation(dt, 0, dt);
    for (auto& [rb, e] : m.bodies) {
        if (rb->isKinematic()) continue;
        auto* body = btRigidBody::upcast(e->object.get());
        rb->set_velocity(FromBt(body->getLinearVelocity()));
        rb->set_angularVelocity(FromBt(body->getAngularVelocity()));
        const btTransform& pose = body->getWorldTransform();
        const Quaternion rotation = FromBt(pose.getRotation());
        // Takes the shape's offset off again, the reverse of the pose made when the entry was
        // built: Bullet at (3, 1, 0) with centre (0, 1, 0) and no rotation puts the object at (3,
        // 0, 0).
        const Vector3 position = FromBt(pose.getOrigin()) - rotation * e->center;
        Transform* t = rb->transform();
        t->SetPositionAndRotation(position, rotation);
        // What was written back is the collider's pose now: no sync needed for it.
        e->position = t->position();
        e->rotation = t->rotation();
        e->poseVersion = t->ChainPoseVersion();
    }

    // This step's touching pairs against the last step's: what came and what went.
    std::map<PairKey, PairState>& now = m.gathering;
    const int manifolds = m.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* pm = m.dispatcher.getManifoldByIndexInternal(i);
        const auto* e0 = static_cast<const Entry*>(pm->getBody0()->getUserPointer());
        const auto* e1 = static_cast<const Entry*>(pm->getBody1()->getUserPointer());
        if (!e0 || !e1) continue;
        // One trigger is enough to make the pair a trigger pair, which gets trigger messages
        // without contacts.
        const bool trigger = e0->trigger || e1->trigger;
        const bool dynamic0 = e0->body && !e0->body->isKinematic();
        const bool dynamic1 = e1->body && !e1->body->isKinematic();
        // Solid pairs report only when a simulated body takes part, so two kinematic bodies
        // touching send nothing. Triggers have no such condition.
        if (!trigger && !dynamic0 && !dynamic1) continue;
        std::vector<ContactPoint>& points = m.manifoldPoints;
        points.clear();
        // Puts the lower address first, to match PairKey. The normal and the two colliders of each
        // point are swapped along with it.
        const bool swap = std::less<>()(e1->collider, e0->collider);
        for (int k = 0; k < pm->getNumContacts(); ++k) {
            const btManifoldPoint& cp = pm->getContactPoint(k);
            // Bullet keeps points for shapes that are merely close. If none of them touches, the
            // pair counts as apart.
            if (cp.getDistance() > kTouchDistance) continue;
            ContactPoint p;
            p.point = FromBt((cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * btScalar(0.5));
            // Bullet's normal points from B to A: towards body 0.
            p.normal = FromBt(swap ? -cp.m_normalWorldOnB : cp.m_normalWorldOnB);
            p.separation = cp.getDistance();
            p.thisCollider = swap ? e1->collider : e0->collider;
            p.otherCollider = swap ? e0->collider : e1->collider;
            points.push_back(p);
        }
        if (points.empty()) continue;
        const PairKey key = swap ? PairKey{e1->collider, e0->collider} : PairKey{e0->collider, e1->collider};
        auto slot = now.find(key);
        if (slot == now.end()) {
            if (m.spareNodes.empty()) {
                slot = now.emplace(key, PairState{}).first;
            } else {
                // Reuses a map node of an earlier pair. Its key may be changed because it is
                // outside the map, and the insert succeeds because the find above did not see this
                // key.
                auto node = std::move(m.spareNodes.back());
                m.spareNodes.pop_back();
                node.key() = key;
                node.mapped().contacts.clear();
                slot = now.insert(std::move(node)).position;
            }
        }
        slot->second.trigger = trigger;
        // Appends, because a pair can have more than one manifold.
        slot->second.contacts.insert(slot->second.contacts.end(), points.begin(), points.end());
    }

    struct Message {
        bool enter;
        bool trigger;
        Ref<Collider> a, b;
        std::vector<ContactPoint> contacts;
    };
    // All messages are gathered before the first is sent, since a listener may remove colliders
    // and so change the pairs. Exits come ahead of enters.
    std::vector<Message> messages;
    for (auto& [key, state] : m.pairs) {
        if (!now.contains(key)) messages.push_back({false, state.trigger, key.a, key.b, {}});
    }
    for (auto& [key, state] : now) {
        if (!m.pairs.contains(key)) messages.push_back({true, state.trigger, key.a, key.b, state.contacts});
    }
    // The last step's pairs become spare nodes; this step's are kept.
    while (!m.pairs.empty()) m.spareNodes.push_back(m.pairs.extract(m.pairs.begin()));
    // Done before any message goes out, so that a collider removed by a listener is erased from
    // the pairs the next step will compare.
    m.pairs.swap(now);

    // Tells the listeners on self's object about other. Step calls it once for each side of a
    // pair, so both objects hear of the contact.
    auto deliver = [&m](Collider* self, Collider* other, const Message& msg) {
        if (!self->gameObject() || !other->gameObject()) return;
        Collision collision;
        if (!msg.trigger) {
            collision.collider = other;
            collision.rigidbody = other->attachedRigidbody();
            collision.gameObject = other->gameObject();
            const Rigidbody* mine = self->attachedRigidbody();
            // The other's velocity as seen from self, after the simulation has changed both: 3 for
            // the other and 1 for self gives 2. A collider without a body counts as standing
            // still.
            collision.relativeVelocity =
                (collision.rigidbody ? collision.rigidbody->velocity() : Vector3{0, 0, 0}) -
                (mine ? mine->velocity() : Vector3{0, 0, 0});
            for (ContactPoint p : msg.contacts) {
                // Points are stored from a's side; for b the colliders change places and the
                // normal turns round, so that it still points towards thisCollider.
                if (p.thisCollider != self) {
                    std::swap(p.thisCollider, p.otherCollider);
                    p.normal = -p.normal;
                }
                collision.contacts.push_back(p);
            }
        }
        // Given back however the delivery ends; a delivery inside a listener makes its own list.
        struct Borrowed {
            std::vector<Component*>& home;
            std::vector<Component*> list = std::move(home);
            ~Borrowed() { home = std::move(list); }
        } borrowed{m.listeners};
        self->gameObject()->GetComponents(borrowed.list);
        for (Component* c : borrowed.list) {
            auto* listener = dynamic_cast<IPhysicsMessages*>(c);
            if (!listener) continue;
            Ref<Component> alive(c);
            try {
                if (msg.trigger) {
                    msg.enter ? listener->OnTriggerEnter(*other) : listener->OnTriggerExit(*other);
                } else {
                    msg.enter ? listener->OnCollisionEnter(collision) : listener->OnCollisionExit(collision);
                }
            } catch (...) {
                // One listener's exception is logged and the remaining listeners still get their
                // message.
                Debug::LogException(std::current_exception(), alive.get());
            }
            // The listener may have removed either object, and then the remaining listeners are
            // not told about it.
            if (!self->gameObject() || !other->gameObject()) return;
        }
    };
    for (const Message& msg : messages) {
        if (msg.a && msg.b) deliver(msg.a.get(), msg.b.get(), msg);
        // Checked again, because the delivery to a may have destroyed one of the two.
        if (msg.a && msg.b) deliver(msg.b.get(), msg.a.get(), msg);
    }
}

namespace {

// Ignore and Collide decide for themselves; UseGlobal takes the world's setting, so with that set
// to false it acts like Ignore.
bool HitsTriggers(QueryTriggerInteraction q, bool global) {
    return q == QueryTriggerInteraction::UseGlobal ? global : q == QueryTriggerInteraction::Collide;
}

// A usable ray: finite, with a direction, a positive length (cut to the longest Bullet takes).
bool Prepare(Vector3 origin, Vector3& direction, float& distance) {
    // An infinite distance is accepted and cut below, but an origin or direction that is not
    // finite is not.
    if (!Finite(origin) || !Finite(direction) || std::isnan(distance) || !(distance > 0)) return false;
    const float length = direction.magnitude();
    if (!(length > 1.0e-12f) || !std::isfinite(length)) return false;
    // Distances are measured along a unit direction, so the caller's vector length does not
    // stretch the cast: (0, 3, 4) with an infinite distance becomes (0, 0.6, 0.8) over 1000000
    // units.
    direction = direction / length;
    distance = std::min(distance, kMaxQueryDistance);
    return true;
}

}  // namespace

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::int32_t layerMask,
                           QueryTriggerInteraction triggers, RaycastHit* hit) {
    // Cleared before any early return, so a miss or a refused ray leaves a null collider and not
    // an older hit.
    if (hit) *hit = RaycastHit{};
    if (!Prepare(origin, direction, maxDistance)) return false;
    SyncTransforms();
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + direction * maxDistance);
    RayCallback cb(from, to, layerMask, HitsTriggers(triggers, queries_hit_triggers_));
    NearestRayHit(impl_->world, from, to, cb, impl_->rayCandidates);
    if (!cb.hasHit()) return false;
    if (hit) {
        hit->point = FromBt(cb.m_hitPointWorld);
        hit->normal = FromBt(cb.m_hitNormalWorld.normalized());
        // Prepare has already cut maxDistance in place, so the fraction is turned back with the
        // length actually cast.
        hit->distance = cb.m_closestHitFraction * maxDistance;
        hit->collider = static_cast<const Entry*>(cb.m_collisionObject->getUserPointer())->collider;
    }
    return true;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                              std::int32_t layerMask, QueryTriggerInteraction triggers, RaycastHit* hit) {
    if (hit) *hit = RaycastHit{};
    if (!std::isfinite(radius) || radius < 0 || !Prepare(origin, direction, maxDistance)) return false;
    SyncTransforms();
    // A radius of 0 is allowed and becomes a very small sphere, which acts much like a ray.
    btSphereShape sphere(std::max(radius, 1.0e-4f));
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction * maxDistance));
    SweepCallback cb(from.getOrigin(), to.getOrigin(), layerMask,
                     HitsTriggers(triggers, queries_hit_triggers_));
    impl_->world.convexSweepTest(&sphere, from, to, cb);
    if (!cb.hasHit()) return false;
    if (hit) {
        hit->point = FromBt(cb.m_hitPointWorld);
        hit->normal = FromBt(cb.m_hitNormalWorld.normalized());
        // This is how far the sphere's centre travels until it touches, not the distance to the
        // point of contact.
        hit->distance = cb.m_closestHitFraction * maxDistance;
        hit->collider = static_cast<const Entry*>(cb.m_hitCollisionObject->getUserPointer())->collider;
    }
    return true;
}

namespace {

// Tests a sphere that is never added to the world, so it cannot disturb the simulation and may
// live on the stack.
void SphereContactTest(btCollisionWorld& world, Vector3 position, float radius,
                       btCollisionWorld::ContactResultCallback& cb) {
    btSphereShape sphere(std::max(radius, 1.0e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
    world.contactTest(&probe, cb);
}

}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 position, float radius, std::int32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
    if (!Finite(position) || !std::isfinite(radius) || radius < 0) return {};
    SyncTransforms();
    OverlapCallback cb(layerMask, HitsTriggers(triggers, queries_hit_triggers_));
    SphereContactTest(impl_->world, position, radius, cb);
    // found is a member of cb and not a local variable, so a plain return would copy it.
    return std::move(cb.found);
}

bool PhysicsWorld::CheckSphere(Vector3 position, float radius, std::int32_t layerMask,
                               QueryTriggerInteraction triggers) {
    if (!Finite(position) || !std::isfinite(radius) || radius < 0) return false;
    SyncTransforms();
    OverlapCallback cb(layerMask, HitsTriggers(triggers, queries_hit_triggers_), false);
    SphereContactTest(impl_->world, position, radius, cb);
    return cb.any;
}

void PhysicsWorld::RaycastBatch(std::span<const RaycastCommand> commands, std::span<RaycastHit> results) {
    // Checked before anything is written. Results beyond the number of commands are left as they
    // were.
    if (results.size() < commands.size())
        throw std::invalid_argument("RaycastBatch: results shorter than commands");
    if (commands.empty()) return;
    // One sync serves the whole batch, which is the gain over separate Raycast calls.
    SyncTransforms();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const RaycastCommand& c = commands[i];
        RaycastHit& hit = results[i];
        hit = RaycastHit{};
        // Prepare changes its arguments, so it works on copies and the command stays as given.
        Vector3 direction = c.direction;
        float distance = c.distance;
        // An unusable command leaves its result cleared and the batch goes on.
        if (c.maxHits < 1 || !Prepare(c.from, direction, distance)) continue;
        const btVector3 from = ToBt(c.from);
        const btVector3 to = ToBt(c.from + direction * distance);
        RayCallback cb(from, to, c.layerMask, HitsTriggers(c.hitTriggers, queries_hit_triggers_));
        NearestRayHit(impl_->world, from, to, cb, impl_->rayCandidates);
        if (!cb.hasHit()) continue;
        hit.point = FromBt(cb.m_hitPointWorld);
        hit.normal = FromBt(cb.m_hitNormalWorld.normalized());
        hit.distance = cb.m_closestHitFraction * distance;
        hit.collider = static_cast<const Entry*>(cb.m_collisionObject->getUserPointer())->collider;
    }
}

bool PhysicsWorld::CharacterSweep(Vector3 center, float radius, float height, Vector3 direction,
                                  float maxDistance, int layer, const GameObject* self, RaycastHit* hit,
                                  bool sync) {
    if (hit) *hit = RaycastHit{};
    if (!std::isfinite(radius) || !(radius > 0) || !std::isfinite(height) ||
        !Prepare(center, direction, maxDistance))
        return false;
    // Without a sync the sweep sees the poses of the last one, so the caller must know that
    // nothing relevant has changed since then.
    if (sync) SyncTransforms();
    // The height includes both caps: 1.8 with radius 0.3 leaves a cylinder of 1.2. The capsule
    // stands along Y and is not rotated.
    btCapsuleShape capsule(radius, std::max(0.0f, height - 2 * radius));
    const btTransform from(btQuaternion::getIdentity(), ToBt(center));
    const btTransform to(btQuaternion::getIdentity(), ToBt(center + direction * maxDistance));
    CharacterSweepCallback cb(from.getOrigin(), to.getOrigin(), *this, layer, self);
    impl_->world.convexSweepTest(&capsule, from, to, cb, 0);
    if (!cb.hasHit()) return false;
    if (hit) {
        hit->point = FromBt(cb.m_hitPointWorld);
        hit->normal = FromBt(cb.m_hitNormalWorld.normalized());
        hit->distance = cb.m_closestHitFraction * maxDistance;
        hit->collider = static_cast<const Entry*>(cb.m_hitCollisionObject->getUserPointer())->collider;
    }
    return true;
}

void PhysicsWorld::set_gravity(Vector3 g) {
    gravity_ = g;
    impl_->world.setGravity(ToBt(g));
    // Each Bullet body keeps its own copy of gravity, so those already built are given the new
    // one. Bodies that do not use gravity are left out.
    for (auto& [rb, e] : impl_->bodies) {
        if (auto* body = btRigidBody::upcast(e->object.get()); body && rb->useGravity())
            body->setGravity(ToBt(g));
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        throw std::invalid_argument("IgnoreLayerCollision: layers are 0 to 31");
    }
    // Called both ways to keep the matrix symmetric: ignoring 2 and 5 clears bit 5 of row 2 and
    // bit 2 of row 5.
    const auto set = [&](int a, int b) {
        if (ignore)
            collides_[a] &= ~(1u << b);
        else
            collides_[a] |= 1u << b;
    };
    set(layer1, layer2);
    set(layer2, layer1);
    // Pairs the broadphase already holds were admitted under the old matrix.
    for (auto& [collider, entry] : impl_->entries) ColliderChanged(collider);
}

// A layer outside 0 to 31 counts as ignored here, because LayersCollide answers false for it.
bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return !LayersCollide(layer1, layer2);
}

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
    // Keeps the row index and the shift in range, since the filters pass an object's layer on
    // without checking it.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return (collides_[layer1] >> layer2) & 1u;
}

}  // namespace fox::engine

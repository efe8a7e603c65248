/*
 * Lets many effects share a few particle systems. A proxy asks for a reference when enabled,
 * rewrites it in Update and marks it killed when disabled; the cache's LateUpdate drops killed
 * references and copies the rest onto the system's particles. Proxy and cache share handles, whose
 * index the cache corrects as it compacts its lists. Awake has to fill the map before a proxy asks
 * for a particle.
 */
#include "core/particles/ParticlesCache.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "core/di/ContainerHolder.h"
#include "core/di/EngineObjectPtr.h"
#include "core/logging/ConsoleLog.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace fox::core {

// Looked up on each call because the list can move in memory: don't keep the raw pointer across
// AddParticle or LateUpdate.
ParticlesCacheReference* ParticlesCacheHandle::get() const {
    return entry_ ? &entry_->References[index_] : nullptr;
}

ParticlesCache::~ParticlesCache() {
    for (auto& [name, entry] : map_) {
        // Proxies may still hold these handles; clearing entry_ makes them read null rather than
        // point into the dying map.
        for (auto& handle : entry.Handles) handle->entry_ = nullptr;
    }
}

void ParticlesCache::Awake() {
    for (engine::Transform* child : transform()->children()) {
        child->set_localPosition({});
        child->set_localRotation(engine::Quaternion::identity);
        PartcilesCacheMapEntry entry;
        entry.System = child->gameObject()->GetComponent<engine::ParticleSystem>();
        if (entry.System) entry.Particles.resize(static_cast<std::size_t>(entry.System->maxParticles()));
        // A repeated child name replaces the earlier entry. A child without a particle system gets
        // an entry too, so AddParticle accepts its name but Step draws nothing for it.
        map_[child->gameObject()->name()] = std::move(entry);
    }
}

std::shared_ptr<ParticlesCacheHandle> ParticlesCache::AddParticle(std::string_view systemName,
                                                                  const engine::Vector3& position,
                                                                  const engine::Vector3& rotation,
                                                                  bool applyRotation,
                                                                  engine::Color32 startColor) {
    auto it = map_.find(systemName);
    if (it == map_.end()) {
        ConsoleLog::LogError("Cache doesn't contain " + std::string(systemName));
        return nullptr;
    }
    PartcilesCacheMapEntry& entry = it->second;
    if (entry.System) entry.System->Emit({position, startColor}, 1);
    ParticlesCacheReference reference;
    reference.Position = position;
    reference.Rotation = rotation;
    reference.ApplyRotation = applyRotation;
    auto handle = std::make_shared<ParticlesCacheHandle>();
    // Map nodes keep their address, so this pointer holds while the entry stays in the map. The
    // index is read before the push: the first reference gets 0.
    handle->entry_ = &entry;
    handle->index_ = entry.References.size();
    entry.References.push_back(reference);
    entry.Handles.push_back(handle);
    return handle;
}

const PartcilesCacheMapEntry* ParticlesCache::Entry(std::string_view systemName) const {
    auto it = map_.find(systemName);
    return it == map_.end() ? nullptr : &it->second;
}

void ParticlesCache::LateUpdate() {
    for (auto& [name, entry] : map_) Step(entry);
}

namespace {

// `flag ? from : to`, without a branch: effects on one system may mix the flags from one to the next.
float Pick(bool flag, float from, float to) {
    // True gives all ones and keeps the bits of `from`; false gives 0 and keeps those of `to`.
    const std::uint32_t mask = 0u - static_cast<std::uint32_t>(flag);
    return std::bit_cast<float>((std::bit_cast<std::uint32_t>(from) & mask) |
                                (std::bit_cast<std::uint32_t>(to) & ~mask));
}

void Apply(const ParticlesCacheReference& r, engine::Particle& p) {
    p.position = r.Position;
    p.startColor = r.StartColor;
    p.startSize = Pick(r.ApplyStartSize, r.StartSize, p.startSize);
    p.rotation3D.x = Pick(r.ApplyRotation, r.Rotation.x, p.rotation3D.x);
    p.rotation3D.y = Pick(r.ApplyRotation, r.Rotation.y, p.rotation3D.y);
    p.rotation3D.z = Pick(r.ApplyRotation, r.Rotation.z, p.rotation3D.z);
}

// The first killed reference, or `count`: one branch per eight references, as kills are rare next to
// the references walked every late frame.
std::size_t FirstKilled(const ParticlesCacheReference* refs, std::size_t count) {
    // With 20 references and number 13 killed, block 0 to 7 passes, block 8 to 15 stops the loop
    // at i = 8 and the scan below returns 13. With none killed, 16 to 19 are checked singly and 20
    // is returned.
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        bool any = false;
        for (std::size_t k = 0; k < 8; ++k) any |= refs[i + k].Killed;
        if (any) break;
    }
    for (; i < count; ++i) {
        if (refs[i].Killed) return i;
    }
    return count;
}

}  // namespace

void ParticlesCache::Step(PartcilesCacheMapEntry& entry) {
    auto& refs = entry.References;
    // Swap with the last: a killed reference moved into a passed slot goes a late frame later.
    std::size_t count = refs.size();
    for (std::size_t i = FirstKilled(refs.data(), count); i < count; ++i) {
        if (!refs[i].Killed) continue;
        // For A, B, C with A and C killed, C moves to slot 0 with index 0 and i goes on to 1, so C
        // is still drawn this time and dropped at the next late frame.
        entry.Handles[i]->entry_ = nullptr;
        if (i != --count) {
            refs[i] = refs[count];
            entry.Handles[i] = std::move(entry.Handles[count]);
            entry.Handles[i]->index_ = i;
        }
        refs.pop_back();
        entry.Handles.pop_back();
    }
    engine::ParticleSystem* system = entry.System.get();
    if (!system) return;
    const int n = static_cast<int>(refs.size());
    for (int missing = n - system->particleCount(); missing > 0; --missing) system->Emit(1);

    // Rewritten in the system's own list: a copy out and back would cost more than the writes.
    const int m = std::min(system->particleCount(), static_cast<int>(entry.Particles.size()));
    // 5 references and 3 particles ask for 2 more; if the system then holds only 4, matched is at
    // most 4 and the fifth reference goes undrawn. With 2 references and 5 particles, 3 particles
    // die.
    const int matched = std::min(m, n);
    engine::Particle* particles = system->particles();
    const ParticlesCacheReference* from = refs.data();
    for (int j = 0; j < matched; ++j) Apply(from[j], particles[j]);
    system->KeepParticles(matched);  // the surplus dies
}

void ParticlesCacheProxy::Awake() {
    if (Cache) return;
    if (auto container = ContainerHolder::Container()) {
        if (container->IsRegistred<ParticlesCache>())
            Cache = engine::Ref<ParticlesCache>(container->Resolve<ParticlesCache>().get());
    }
}

void ParticlesCacheProxy::OnEnable() {
    if (!Cache) return;
    reference_ = Cache->AddParticle(ParticleSystemName, transform()->position(),
                                    transform()->rotation().eulerAngles(), ApplyRotation, StartColor);
    if (reference_) (*reference_)->AutoRespawn = AutoRespawn;
}

void ParticlesCacheProxy::OnDisable() {
    // Marked through the handle before letting go of it; the cache keeps its own share of the
    // handle, so the reset doesn't disturb the next Step.
    if (ParticlesCacheReference* r = Live()) r->Killed = true;
    reference_.reset();
}

ParticlesCacheReference* ParticlesCacheProxy::Live() const {
    return reference_ ? reference_->get() : nullptr;
}

void ParticlesCacheProxy::Update() {
    if (ParticlesCacheReference* r = Live()) FrameStep(*r);
}

void ParticlesCacheProxy::FrameStep(ParticlesCacheReference& r) {
    r.Position = transform()->position();
    r.Rotation = transform()->rotation().eulerAngles();
    r.StartColor = StartColor;
    r.StartSize = StartSize;
    r.ApplyStartSize = ApplyStartSize;
}

void ParticlesCacheProxyAngleDependent::Start() {
    if (auto container = ContainerHolder::Container()) container->BuildUp(GetType(), *this);
}

void ParticlesCacheProxyAngleDependent::FrameStep(ParticlesCacheReference& r) {
    engine::Camera* camera = _CameraStack ? _CameraStack->TopCamera() : nullptr;
    // Without a camera the reference keeps its last values.
    if (!camera) return;
    // Opposite forward vectors give 1, a right angle or the same direction gives 0, and 60 degrees
    // off head-on gives 0.5.
    const float facing =
        engine::Mathf::Clamp01(engine::Vector3::Dot(-transform()->forward(), camera->transform()->forward()));
    const float factor = Curve.Evaluate(facing);
    r.Position = transform()->position();
    r.Rotation = transform()->rotation().eulerAngles();
    r.StartColor = StartColor;
    // The curve's factor replaces StartColor's own alpha; a factor of 0.5 also turns a StartSize
    // of 2 into 1.
    r.StartColor.a = engine::Color(0, 0, 0, factor).ToColor32().a;
    r.StartSize = factor * StartSize;
    r.ApplyStartSize = ApplyStartSize;
}

}  // namespace fox::core

FOX_TYPE(fox::core::ParticlesCache)
FOX_TYPE(fox::core::ParticlesCacheProxy)
FOX_TYPE(fox::core::ParticlesCacheProxyAngleDependent)

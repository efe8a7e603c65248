#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/di/DependencyTable.h"
#include "core/particles/CameraStack.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// One effect's particle in a shared system; the cache drops it the late frame after Killed is set.
struct ParticlesCacheReference {
    engine::Vector3 Position;
    engine::Vector3 Rotation;  // Euler angles in degrees
    bool Killed = false;
    bool ApplyRotation = false;
    bool AutoRespawn = false;
    engine::Color32 StartColor;
    float StartSize = 0.0f;
    bool ApplyStartSize = false;
};

struct PartcilesCacheMapEntry;

// A proxy's hold on its reference, which the cache moves within its list as others go; reads null
// once the reference is dropped or the cache is gone.
class ParticlesCacheHandle {
public:
    ParticlesCacheReference* get() const;
    ParticlesCacheReference* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    friend class ParticlesCache;
    PartcilesCacheMapEntry* entry_ = nullptr;
    std::size_t index_ = 0;
};

struct PartcilesCacheMapEntry {
    engine::Ref<engine::ParticleSystem> System;
    // Sized to the system's maximum once; a late frame rewrites at most this many particles.
    std::vector<engine::Particle> Particles;
    // By value and in one block, as the late frame walks them all; Handles[i] holds References[i].
    std::vector<ParticlesCacheReference> References;
    std::vector<std::shared_ptr<ParticlesCacheHandle>> Handles;
};

// Shared particle systems, one per child object by its name; every late frame each live reference
// is written onto one particle of its system, and surplus particles die.
class ParticlesCache final : public engine::MonoBehaviour {
    FOX_CLASS(ParticlesCache, "CorvidLib.Utils.ParticlesCache", engine::MonoBehaviour)
public:
    ParticlesCache() = default;
    // A copy sets itself up from its own children; the original's references stay with it.
    ParticlesCache(const ParticlesCache& other) : engine::MonoBehaviour(other) {}
    ~ParticlesCache() override;
    void Awake() override;
    void LateUpdate() override;

    // Null, with the error logged, when no child has the name.
    std::shared_ptr<ParticlesCacheHandle> AddParticle(std::string_view systemName,
                                                      const engine::Vector3& position,
                                                      const engine::Vector3& rotation, bool applyRotation,
                                                      engine::Color32 startColor);

    const PartcilesCacheMapEntry* Entry(std::string_view systemName) const;

private:
    static void Step(PartcilesCacheMapEntry& entry);

    std::map<std::string, PartcilesCacheMapEntry, std::less<>> map_;
};

// One effect drawn by a shared system: owns one particle of it while enabled.
class ParticlesCacheProxy : public engine::MonoBehaviour {
    FOX_CLASS(ParticlesCacheProxy, "CorvidLib.Utils.ParticlesCacheProxy", engine::MonoBehaviour)
public:
    bool AutoRespawn = false;
    engine::Ref<ParticlesCache> Cache;  // found in the global container when empty
    std::string ParticleSystemName;
    bool ApplyRotation = false;
    engine::Color32 StartColor{255, 255, 255, 255};
    float StartSize = 1.0f;
    bool ApplyStartSize = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    const std::shared_ptr<ParticlesCacheHandle>& Reference() const { return reference_; }

protected:
    virtual void FrameStep(ParticlesCacheReference& reference);
    ParticlesCacheReference* Live() const;

    std::shared_ptr<ParticlesCacheHandle> reference_;
};

// Fades and shrinks its particle by how far it faces away from the top camera.
class ParticlesCacheProxyAngleDependent final : public ParticlesCacheProxy {
    FOX_CLASS(ParticlesCacheProxyAngleDependent, "CorvidLib.Utils.ParticlesCacheProxyAngleDependent",
              ParticlesCacheProxy)
    FOX_DEPENDENCIES(ParticlesCacheProxyAngleDependent, FOX_DEPENDENCY(_CameraStack))

public:
    engine::AnimationCurve Curve;  // facing 0..1 (1: towards the camera) to a factor

    void Start() override;

protected:
    void FrameStep(ParticlesCacheReference& reference) override;

private:
    std::shared_ptr<CameraStack> _CameraStack;
};

}  // namespace fox::core

#pragma once

#include <initializer_list>
#include <vector>

namespace fox::engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per second) arriving at and leaving the key; an infinite tangent makes the
    // segment it touches a step that holds the left key's value.
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

// The engine's values: Clamp and Once are the same mode.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// Piecewise cubic Hermite curve through keyframes kept sorted by time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys) { SetKeys(std::vector<Keyframe>(keys)); }
    explicit AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 without keys; the key's value with one; outside the keys the wrap modes apply (Loop and
    // PingPong repeat the keyed span, the others hold the end value).
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    // Sorted by time (stable, so equal times keep their order).
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    // Throws std::out_of_range for a bad index.
    const Keyframe& operator[](int index) const;

    // Index of the new key, or -1 when a key already has that time. AddKey(time, value) gives
    // the key flat tangents.
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    int AddKey(const Keyframe& key);
    // Replaces the key at index and returns its new index after re-sorting; when another key
    // already sits at key.time the moved key keeps its old time. Throws std::out_of_range.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    void ClearKeys() { keys_.clear(); }

    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    int IndexOfTime(float time) const;
    float EvaluateInside(float time) const;

    std::vector<Keyframe> keys_;
};

}  // namespace fox::engine

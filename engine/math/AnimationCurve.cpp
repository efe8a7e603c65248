/*
 * Builds, edits and samples a keyframe curve. Every edit keeps the keys sorted by time, because
 * both insertion and sampling use binary search. Sampling first settles the cases of no key, one
 * key and NaN, then brings an outside time into the keyed span by the wrap mode, and last blends
 * the two keys around it.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"

namespace fox::engine {
namespace {

bool EarlierTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// With keys from 1 to 3, Loop takes time 4.5 to 1 + Repeat(3.5, 2) = 2.5. Modes other than Loop
// and PingPong clamp to the nearer end.
float WrapTime(float time, float start, float end, WrapMode mode) {
    float length = end - start;
    // Written as a negation so that a NaN length is caught along with a zero one.
    if (!(length > 0.0f)) return Mathf::Clamp(time, start, end);
    switch (mode) {
        case WrapMode::Loop: return start + Mathf::Repeat(time - start, length);
        case WrapMode::PingPong: return start + Mathf::PingPong(time - start, length);
        default: return Mathf::Clamp(time, start, end);
    }
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    // The slope is in value per second: from (0, 10) to (2, 20) it is 5. Both ends share it, which
    // reduces the cubic to a straight line.
    float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, tangent),
                          Keyframe(timeEnd, valueEnd, tangent, 0.0f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    // Flat slopes at both ends give 3t² - 2t³, so a quarter of the way in time is only 0.15625 of
    // the way in value.
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, 0.0f),
                          Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{Keyframe(timeStart, value, 0.0f, 0.0f), Keyframe(timeEnd, value, 0.0f, 0.0f)};
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Keys with equal times are all kept here, whereas AddKey refuses a second one.
    std::stable_sort(keys.begin(), keys.end(), EarlierTime);
    keys_ = std::move(keys);
}

const Keyframe& AnimationCurve::operator[](int index) const {
    if (index < 0 || index >= length())
        throw std::out_of_range("Index out of bounds: " + std::to_string(index));
    return keys_[static_cast<std::size_t>(index)];
}

int AnimationCurve::IndexOfTime(float time) const {
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i].time == time) return static_cast<int>(i);
    return -1;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (IndexOfTime(key.time) >= 0) return -1;
    auto it = std::upper_bound(keys_.begin(), keys_.end(), key, EarlierTime);
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length())
        throw std::out_of_range("Index out of bounds: " + std::to_string(index));
    Keyframe moved = key;
    // Looked up before the erase, while index still names the key being moved. Finding that key
    // itself is no clash, so a change of value alone goes through.
    int clash = IndexOfTime(key.time);
    if (clash >= 0 && clash != index) moved.time = keys_[static_cast<std::size_t>(index)].time;
    keys_.erase(keys_.begin() + index);
    auto it = std::upper_bound(keys_.begin(), keys_.end(), moved, EarlierTime);
    it = keys_.insert(it, moved);
    return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length())
        throw std::out_of_range("Index out of bounds: " + std::to_string(index));
    keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_.front().value;
    float start = keys_.front().time, end = keys_.back().time;
    // NaN fails both range checks below, and the search would then run to the end and give the
    // last value.
    if (std::isnan(time)) return keys_.front().value;
    if (time < start) time = WrapTime(time, start, end, preWrapMode);
    // The end itself is not wrapped, so a looping curve sampled exactly there gives the last key's
    // value, not the first's.
    if (time > end) time = WrapTime(time, start, end, postWrapMode);
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    // First key strictly after time; the segment is [it - 1, it].
    auto it = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0.0f), EarlierTime);
    if (it == keys_.begin()) return keys_.front().value;
    // Reached when time equals the last key's, as no key is strictly later.
    if (it == keys_.end()) return keys_.back().value;
    const Keyframe& k0 = *(it - 1);
    const Keyframe& k1 = *it;
    // Always above zero, even with duplicate times, since k0 is at or before time and k1 strictly
    // after it.
    float dt = k1.time - k0.time;
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    float t = (time - k0.time) / dt;
    // Tangents are per second but t runs from 0 to 1 over the segment, so they are scaled by its
    // length.
    float m0 = k0.outTangent * dt, m1 = k1.inTangent * dt;
    float t2 = t * t, t3 = t2 * t;
    // Hermite weights: at t = 0 only a is 1 and the rest are 0, at t = 1 only d is, so the curve
    // passes through both keys. Halfway, a and d are 0.5, b is 0.125 and c is -0.125.
    float a = 2.0f * t3 - 3.0f * t2 + 1.0f;
    float b = t3 - 2.0f * t2 + t;
    float c = t3 - t2;
    float d = -2.0f * t3 + 3.0f * t2;
    return a * k0.value + b * m0 + c * m1 + d * k1.value;
}

}  // namespace fox::engine

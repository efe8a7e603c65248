#pragma once

#include <memory>
#include <utility>

#include "runtime/Decimal.h"
#include "runtime/Random.h"

namespace fox::shared {

// A weight and a value for the float weighted choice.
template <class T>
class ProportionValueOf {
public:
    ProportionValueOf() = default;
    ProportionValueOf(float proportion, T value) : Proportion(proportion), Value(std::move(value)) {}

    float Proportion = 0.0f;
    T Value{};

    // A new pair holding the same two values (the value itself is not deep-copied).
    ProportionValueOf Clone() const { return ProportionValueOf(Proportion, Value); }
};

// Weighted choice in 32-bit float arithmetic. The forms without a given random number draw from one
// process-wide generator and are not deterministic: the shared rules use RandomModuleLogic instead.
struct ProportionValue {
    template <class T>
    static ProportionValueOf<T> Create(float proportion, T value) {
        return ProportionValueOf<T>(proportion, std::move(value));
    }

    // Sum the weights, scale the sum by `random`, walk with a strict "less than" and subtraction; no hit
    // gives the empty value of T.
    template <class Collection, class Getter>
    static auto ChooseByPredefinedRandom(const Collection& collection, Getter&& proportionGetter, float rnd) {
        using T = std::remove_cvref_t<decltype(*std::begin(collection))>;
        float sum = 0.0f;
        for (const auto& element : collection) sum += static_cast<float>(proportionGetter(element));
        float target = sum * rnd;
        for (const auto& element : collection) {
            if (target < static_cast<float>(proportionGetter(element))) return T(element);
            target -= static_cast<float>(proportionGetter(element));
        }
        return T{};
    }

    template <class Collection, class Getter>
    static auto ChooseByPredefinedRandom(const Collection& collection, Getter&& proportionGetter,
                                         const rt::Decimal& rnd) {
        return ChooseByPredefinedRandom(collection, proportionGetter, rnd.ToSingle());
    }

    // Over pairs: the chosen pair's value.
    template <class Collection>
    static auto ChooseByPredefinedRandom(const Collection& pairs, float random) {
        using Pair = std::remove_cvref_t<decltype(*std::begin(pairs))>;
        using T = decltype(Pair::Value);
        float sum = 0.0f;
        for (const Pair& p : pairs) sum += p.Proportion;
        float target = sum * random;
        for (const Pair& p : pairs) {
            if (target < p.Proportion) return T(p.Value);
            target -= p.Proportion;
        }
        return T{};
    }

    template <class Collection>
    static auto ChooseByRandom(const Collection& pairs) {
        return ChooseByPredefinedRandom(pairs, NextRandom());
    }
    template <class Collection, class Getter>
    static auto ChooseByRandom(const Collection& collection, Getter&& proportionGetter) {
        return ChooseByPredefinedRandom(collection, proportionGetter, NextRandom());
    }

private:
    static float NextRandom() {
        static rt::Random generator;
        return static_cast<float>(generator.NextDouble());
    }
};

}  // namespace fox::shared

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace fox::core {

// An equality comparer made of two functions. Made from the comparison alone, every value hashes to
// 0, so hashed containers fall back on the comparison for every lookup (correct, but linear).
template <class T>
class FuncEqualityComparer {
public:
    using Comparer = std::function<bool(const T&, const T&)>;
    using Hasher = std::function<int32_t(const T&)>;

    explicit FuncEqualityComparer(Comparer comparer) : comparer_(std::move(comparer)), hash_(ZeroHash()) {}
    FuncEqualityComparer(Comparer comparer, Hasher hash)
        : comparer_(std::move(comparer)), hash_(std::move(hash)) {}

    bool Equals(const T& x, const T& y) const { return comparer_(x, y); }
    int32_t GetHashCode(const T& value) const { return hash_(value); }

    // As the equality and hash of a standard unordered container.
    bool operator()(const T& x, const T& y) const { return Equals(x, y); }
    size_t operator()(const T& value) const {
        return static_cast<size_t>(static_cast<uint32_t>(GetHashCode(value)));
    }

private:
    static const Hasher& ZeroHash() {
        static const Hasher zero = [](const T&) { return 0; };
        return zero;
    }

    Comparer comparer_;
    Hasher hash_;
};

}  // namespace fox::core

#pragma once

#include <cstdint>
#include <istream>
#include <vector>

#include "runtime/OrderedMap.h"

namespace fox::shared {

// A dictionary as a flat array key, value, key, value ... and back.
struct DictFlattenExtensions {
    template <class T>
    static std::vector<T> Flatten(const rt::OrderedMap<T, T>& dict) {
        std::vector<T> out;
        out.reserve(dict.size() * 2);
        for (const auto& [key, value] : dict) {
            out.push_back(key);
            out.push_back(value);
        }
        return out;
    }

    // A final unpaired element is ignored; a repeated key keeps the later value.
    template <class T>
    static rt::OrderedMap<T, T> Roughen(const std::vector<T>& array) {
        rt::OrderedMap<T, T> out;
        for (std::size_t i = 0; i + 1 < array.size(); i += 2) out[array[i]] = array[i + 1];
        return out;
    }
};

struct ArrayExtensions {
    template <class T, class Predicate>
    requires std::is_invocable_r_v<bool, Predicate, const T&>
    static std::int32_t IndexOf(const std::vector<T>& source, Predicate predicate) {
        for (std::size_t i = 0; i < source.size(); ++i)
            if (predicate(source[i])) return static_cast<std::int32_t>(i);
        return -1;
    }

    // Equal by the elements' ordering (neither is less than the other).
    template <class T>
    static std::int32_t IndexOf(const std::vector<T>& source, const T& needle) {
        return IndexOf(source, [&needle](const T& e) { return !(e < needle) && !(needle < e); });
    }
};

struct StreamExtensions {
    // The collecting buffer as it stands: it may be longer than what was read.
    static std::vector<std::uint8_t> ReadAll(std::istream& stream) {
        std::vector<std::uint8_t> buffer(1024);
        std::size_t used = 0;
        for (;;) {
            if (buffer.size() - used < 1024) buffer.resize(buffer.size() * 2);
            stream.read(reinterpret_cast<char*>(buffer.data() + used), 1024);
            const auto got = static_cast<std::size_t>(stream.gcount());
            used += got;
            if (got == 0 || !stream) break;
        }
        return buffer;
    }
};

// Checks that the shared code calls and that do nothing here.
struct UniversalAssert {
    static void IsTrue(bool) {}
    static void IsTrue(bool, const char*) {}
    template <class T>
    static void IsNotNull(const T&) {}
    template <class T>
    static void IsNotNull(const T&, const char*) {}
};

}  // namespace fox::shared

/*
 * Checked component access and text output for Vector3Int, where the stream operator reuses
 * ToString so that both print "(x, y, z)".
 */
#include "engine/math/Vector3Int.h"

#include <ostream>
#include <stdexcept>

namespace fox::engine {

int& Vector3Int::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default:
            throw std::out_of_range("Invalid Vector3Int index addressed: " + std::to_string(index) + "!");
    }
}

int Vector3Int::operator[](int index) const {
    // The shared switch also does the range check here; the value is returned as a copy.
    return const_cast<Vector3Int&>(*this)[index];
}

std::string Vector3Int::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
}

std::ostream& operator<<(std::ostream& os, const Vector3Int& v) {
    return os << v.ToString();
}

}  // namespace fox::engine

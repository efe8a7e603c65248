/*
 * Checked component access and text output for Vector2Int, where streaming a value goes through
 * ToString and so gives the same "(x, y)" text.
 */
#include "engine/math/Vector2Int.h"

#include <ostream>
#include <stdexcept>

namespace fox::engine {

int& Vector2Int::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        default:
            throw std::out_of_range("Invalid Vector2Int index addressed: " + std::to_string(index) + "!");
    }
}

int Vector2Int::operator[](int index) const {
    // Going through the mutable overload keeps a single range check.
    return const_cast<Vector2Int&>(*this)[index];
}

std::string Vector2Int::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::ostream& operator<<(std::ostream& os, const Vector2Int& v) {
    return os << v.ToString();
}

}  // namespace fox::engine

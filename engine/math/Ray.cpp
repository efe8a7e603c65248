/*
 * Formats a ray as text, showing the normalised direction it stores.
 */
#include "engine/math/Ray.h"

#include <ostream>

namespace fox::engine {

std::string Ray::ToString() const {
    return "Origin: " + origin_.ToString() + ", Dir: " + direction_.ToString();
}

std::ostream& operator<<(std::ostream& os, const Ray& r) {
    return os << r.ToString();
}

}  // namespace fox::engine

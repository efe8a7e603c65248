/*
 * Holds the rectangle tests that can accept negative sizes, plus text output. Without allowInverse
 * they forward to the plain overloads; with it, Contains tests each axis by the sign of its size,
 * while Overlaps reorders copies of both rectangles first.
 */
#include "engine/math/Rect.h"

#include <cstdio>
#include <ostream>

namespace fox::engine {
namespace {

Rect OrderMinMax(Rect r) {
    if (r.xMin() > r.xMax()) {
        // The old edge must be saved because SetXMin overwrites it. With x 10 and width -4 the
        // edges are 10 and 6; SetXMin(6) leaves width 0, then SetXMax(10) makes it 4.
        float t = r.xMin();
        r.SetXMin(r.xMax());
        r.SetXMax(t);
    }
    if (r.yMin() > r.yMax()) {
        float t = r.yMin();
        r.SetYMin(r.yMax());
        r.SetYMax(t);
    }
    return r;
}

}  // namespace

bool Rect::Contains(Vector3 point, bool allowInverse) const {
    if (!allowInverse) return Contains(point);
    // The corner stays inclusive and the far edge exclusive when flipped: x 10 with width -4
    // accepts 6 < point.x <= 10. Zero width accepts nothing.
    bool x_in = (width < 0.0f && point.x <= xMin() && point.x > xMax()) ||
                (width >= 0.0f && point.x >= xMin() && point.x < xMax());
    bool y_in = (height < 0.0f && point.y <= yMin() && point.y > yMax()) ||
                (height >= 0.0f && point.y >= yMin() && point.y < yMax());
    return x_in && y_in;
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse) return Overlaps(other);
    return OrderMinMax(*this).Overlaps(OrderMinMax(other));
}

std::string Rect::ToString() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", static_cast<double>(x),
                  static_cast<double>(y), static_cast<double>(width), static_cast<double>(height));
    return buf;
}

std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << r.ToString();
}

}  // namespace fox::engine

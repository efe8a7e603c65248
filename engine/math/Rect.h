#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace fox::engine {

// Axis-aligned rectangle by corner and size. Width and height may be negative (a flipped rect);
// xMin/xMax are then the corner and the far edge, not the smaller and the larger value.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    Vector2 position() const { return {x, y}; }
    void SetPosition(Vector2 p) { x = p.x, y = p.y; }
    Vector2 size() const { return {width, height}; }
    void SetSize(Vector2 s) { width = s.x, height = s.y; }
    Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    void SetCenter(Vector2 c) { x = c.x - width / 2.0f, y = c.y - height / 2.0f; }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    void SetMin(Vector2 v) { SetXMin(v.x), SetYMin(v.y); }
    void SetMax(Vector2 v) { SetXMax(v.x), SetYMax(v.y); }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    // Moving one edge keeps the opposite edge where it was.
    void SetXMin(float v) {
        float old_max = xMax();
        x = v;
        width = old_max - x;
    }
    void SetYMin(float v) {
        float old_max = yMax();
        y = v;
        height = old_max - y;
    }
    void SetXMax(float v) { width = v - x; }
    void SetYMax(float v) { height = v - y; }
    void Set(float newX, float newY, float newWidth, float newHeight) {
        x = newX, y = newY, width = newWidth, height = newHeight;
    }

    // Half-open: the min edges are inside, the max edges are not.
    bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    bool Contains(Vector3 point) const { return Contains(Vector2(point.x, point.y)); }
    // allowInverse also accepts points of a rect with negative width or height.
    bool Contains(Vector3 point, bool allowInverse) const;
    // Open overlap: rects that only touch do not overlap.
    bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
               other.yMin() < yMax();
    }
    bool Overlaps(const Rect& other, bool allowInverse) const;

    static Vector2 NormalizedToPoint(const Rect& rect, Vector2 normalized) {
        return {Mathf::Lerp(rect.x, rect.xMax(), normalized.x),
                Mathf::Lerp(rect.y, rect.yMax(), normalized.y)};
    }
    static Vector2 PointToNormalized(const Rect& rect, Vector2 point) {
        return {Mathf::InverseLerp(rect.x, rect.xMax(), point.x),
                Mathf::InverseLerp(rect.y, rect.yMax(), point.y)};
    }

    std::string ToString() const;

    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
    friend std::ostream& operator<<(std::ostream& os, const Rect& r);
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace fox::engine

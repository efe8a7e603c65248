#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace fox::engine {

// A flat shape in the world's x-y plane that 2D queries (Physics2D) hit. Its outline is a closed path
// in the object's space, moved by `offset`, then taken to the world by the object's transform (its z
// dropped). Not part of the 3D world.
class Collider2D : public Component {
    FOX_CLASS(Collider2D, "Engine.Collider2D", Component)
public:
    bool enabled() const { return enabled_; }
    void set_enabled(bool value) { enabled_ = value; }
    bool isTrigger() const { return trigger_; }
    void set_isTrigger(bool value) { trigger_ = value; }
    Vector2 offset() const { return offset_; }
    void set_offset(Vector2 value) { offset_ = value; }

    // The outline's corners in world x-y, in order; fewer than three means no area.
    std::vector<Vector2> WorldPath() const;

protected:
    // The outline in the object's space, before the offset.
    virtual std::vector<Vector2> LocalPath() const = 0;

private:
    bool enabled_ = true;
    bool trigger_ = false;
    Vector2 offset_{0, 0};
};

// A rectangle of `size` centred on the offset.
class BoxCollider2D final : public Collider2D {
    FOX_CLASS(BoxCollider2D, "Engine.BoxCollider2D", Collider2D)
public:
    Vector2 size() const { return size_; }
    void set_size(Vector2 value) { size_ = value; }

protected:
    std::vector<Vector2> LocalPath() const override;

private:
    Vector2 size_{1, 1};
};

// One closed path of points (a pentagon of unit size until set); it may be concave.
class PolygonCollider2D final : public Collider2D {
    FOX_CLASS(PolygonCollider2D, "Engine.PolygonCollider2D", Collider2D)
public:
    const std::vector<Vector2>& points() const { return points_; }
    void set_points(std::vector<Vector2> points) { points_ = std::move(points); }

protected:
    std::vector<Vector2> LocalPath() const override { return points_; }

private:
    std::vector<Vector2> points_{
        {0.0f, 0.5f}, {0.476f, 0.155f}, {0.294f, -0.405f}, {-0.294f, -0.405f}, {-0.476f, 0.155f}};
};

}  // namespace fox::engine

#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace fox::engine {

class Engine;

// The lines `Debug::DrawLine` asked for, one engine's: headless nothing is drawn, so this is where a
// run shows them, and what a development view would draw. A line shows for its duration in game time,
// and a line of no duration for the frame it was drawn in. At most kCapacity are kept, the oldest
// dropped first.
class DebugLines {
public:
    struct Line {
        Vector3 start;
        Vector3 end;
        Color color;
        float duration = 0;
        bool depthTest = true;
        double drawnAt = 0;  // game seconds
        int frame = 0;
    };

    static constexpr std::size_t kCapacity = 4096;

    static DebugLines& Of(Engine& engine);

    void Add(const Vector3& start, const Vector3& end, const Color& color, float duration, bool depthTest);
    // The lines that show now, oldest first.
    std::vector<Line> Visible() const;
    // Every line drawn since the engine started (or the last Clear).
    std::size_t Count() const { return total_; }
    void Clear();

private:
    explicit DebugLines(Engine& engine) : engine_(&engine) {}
    bool Shows(const Line& line) const;
    void DropHidden();

    Engine* engine_;
    std::vector<Line> lines_;
    std::size_t total_ = 0;
};

}  // namespace fox::engine

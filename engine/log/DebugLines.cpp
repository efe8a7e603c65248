/*
 * Keeps a separate list of debug lines for each engine, made on first request and erased when that
 * engine's quitting event runs. Adding a line prunes the expired ones first, while reading only
 * filters, so expired lines can stay stored until the next add or clear. Whether a line shows is
 * judged from the engine's time state at the moment of the call.
 */
#include "engine/log/DebugLines.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/Engine.h"

namespace fox::engine {
namespace {

std::map<const Engine*, std::unique_ptr<DebugLines>>& DebugLinesByEngine() {
    static std::map<const Engine*, std::unique_ptr<DebugLines>> lines;
    return lines;
}

}  // namespace

DebugLines& DebugLines::Of(Engine& engine) {
    auto& all = DebugLinesByEngine();
    auto it = all.find(&engine);
    if (it != all.end()) return *it->second;
    auto& lines = all[&engine];
    lines.reset(new DebugLines(engine));
    // A later engine at the same address starts without lines.
    engine.quitting.Add([engine = &engine] { DebugLinesByEngine().erase(engine); });
    return *lines;
}

bool DebugLines::Shows(const Line& line) const {
    const TimeState& time = engine_->time();
    // A line drawn at 10.0 for 0.5 shows while frame time is below 10.5. With duration 0 the time
    // test fails at once, so the frame test alone keeps it visible.
    return line.frame == time.frameCount() || time.frameTime() < line.drawnAt + line.duration;
}

void DebugLines::DropHidden() {
    std::erase_if(lines_, [this](const Line& line) { return !Shows(line); });
}

void DebugLines::Add(const Vector3& start, const Vector3& end, const Color& color, float duration,
                     bool depthTest) {
    DropHidden();
    // Lines are appended, so the front is the oldest.
    if (lines_.size() >= kCapacity) lines_.erase(lines_.begin());
    const TimeState& time = engine_->time();
    lines_.push_back(
        {start, end, color, std::max(duration, 0.0f), depthTest, time.frameTime(), time.frameCount()});
    ++total_;
}

std::vector<DebugLines::Line> DebugLines::Visible() const {
    std::vector<Line> visible;
    for (const Line& line : lines_)
        if (Shows(line)) visible.push_back(line);
    return visible;
}

void DebugLines::Clear() {
    lines_.clear();
    total_ = 0;
}

}  // namespace fox::engine

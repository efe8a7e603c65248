#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/HandleGeneration.h"
#include "engine/core/Ref.h"

namespace fox::ui {
class UIInterpolator;
}

namespace fox::ui::detail {

// Hands one fraction to every live entry of a member list, in list order. The entries are checked
// once and kept as plain pointers with their kind until an engine handle goes null or the list
// changes, so a frame costs one check per list; the colour, alpha and scale members are applied in
// place, the others through their own SetFraction. A copy starts unchecked.
class InterpolatorFanOut {
public:
    InterpolatorFanOut() = default;
    InterpolatorFanOut(const InterpolatorFanOut&) {}
    InterpolatorFanOut& operator=(const InterpolatorFanOut&) {
        Forget();
        return *this;
    }

    void SetFraction(const std::vector<engine::Ref<UIInterpolator>>& list, float fraction);

private:
    enum class Kind : std::uint8_t { Skip, Other, Color, Alpha, Scale };
    struct Member {
        UIInterpolator* interpolator = nullptr;  // the entry's raw pointer, for telling a changed entry
        Kind kind = Kind::Skip;
    };

    void Check(const std::vector<engine::Ref<UIInterpolator>>& list);
    void Forget() {
        members_.clear();
        stamp_.Reset();
    }
    // True when code outside the member may have run (it switched an object, or it was not applied
    // in place): anything may have been destroyed or the list changed since.
    static bool Apply(const Member& m, float fraction);
    static Kind KindOf(UIInterpolator* interpolator);
    // The lines a member's fraction and property values sit in.
    static void Prefetch(const UIInterpolator* interpolator);

    static constexpr std::size_t kAhead = 3;
    std::vector<Member> members_;
    engine::HandleGenerationStamp stamp_;
};

}  // namespace fox::ui::detail

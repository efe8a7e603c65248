#include "ui/interpolators/InterpolatorFanOut.h"

#include <typeinfo>

#include "ui/interpolators/UICanvasGroupInterpolator.h"
#include "ui/interpolators/UIColorInterpolator.h"
#include "ui/interpolators/UIScaleInterpolator.h"

namespace fox::ui::detail {

InterpolatorFanOut::Kind InterpolatorFanOut::KindOf(UIInterpolator* interpolator) {
    // Exact classes only: a subclass may apply differently. A target held but gone goes the checked way.
    const std::type_info& type = typeid(*interpolator);
    if (type == typeid(UIColorInterpolator))
        return static_cast<UIColorInterpolator*>(interpolator)->TargetLive() ? Kind::Color : Kind::Other;
    if (type == typeid(UICanvasGroupInterpolator))
        return static_cast<UICanvasGroupInterpolator*>(interpolator)->TargetLive() ? Kind::Alpha
                                                                                   : Kind::Other;
    if (type == typeid(UIScaleInterpolator)) return Kind::Scale;
    return Kind::Other;
}

void InterpolatorFanOut::Check(const std::vector<engine::Ref<UIInterpolator>>& list) {
    members_.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        UIInterpolator* live = list[i].get();
        members_[i] = {list[i].raw(), live ? KindOf(live) : Kind::Skip};
    }
}

inline void InterpolatorFanOut::Prefetch(const UIInterpolator* interpolator) {
    __builtin_prefetch(&interpolator->_Fraction);
    __builtin_prefetch(reinterpret_cast<const char*>(interpolator) + sizeof(UIInterpolator));
}

inline bool InterpolatorFanOut::Apply(const Member& m, float fraction) {
    UIInterpolator* interpolator = m.interpolator;
    if (m.kind == Kind::Other || !interpolator->Plain()) {
        interpolator->SetFraction(fraction);
        return true;
    }
    interpolator->_Fraction = fraction;
    const float f = interpolator->_Inverted ? 1.0f - fraction : fraction;
    switch (m.kind) {
        case Kind::Color: static_cast<UIColorInterpolator*>(interpolator)->Blend(f, false); return false;
        case Kind::Alpha: return static_cast<UICanvasGroupInterpolator*>(interpolator)->Blend(f, false);
        case Kind::Scale: static_cast<UIScaleInterpolator*>(interpolator)->Blend(f); return false;
        default: return false;
    }
}

void InterpolatorFanOut::SetFraction(const std::vector<engine::Ref<UIInterpolator>>& list, float fraction) {
    // By index, the list read again after each member that ran outside code: such a member may have
    // changed it or destroyed others. Otherwise only a changed entry or a handle gone null since the
    // last frame can make the kept pointers wrong.
    std::size_t i = 0;
    while (i < list.size()) {
        if (stamp_.Moved() || members_.size() != list.size()) Check(list);
        const std::size_t n = list.size();
        const engine::Ref<UIInterpolator>* entries = list.data();
        const Member* members = members_.data();
        for (; i < n; ++i) {
            if (i + kAhead < n && members[i + kAhead].kind != Kind::Skip)
                Prefetch(members[i + kAhead].interpolator);
            const Member m = members[i];
            if (m.interpolator != entries[i].raw()) {
                stamp_.Reset();
                break;
            }
            if (m.kind != Kind::Skip && Apply(m, fraction)) {
                ++i;
                break;
            }
        }
    }
}

}  // namespace fox::ui::detail

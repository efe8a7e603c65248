#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/helpers/UpdateableInterpolator.h"
#include "ui/markers/MarkerLayer.h"

namespace fox::ui {

// The sub-views of a marker shown in one state, each faded by its own interpolator.
class MarkerContainer {
public:
    virtual ~MarkerContainer() = default;
    virtual int Count() const = 0;
    virtual ICanvasGroupHolder* operator[](int index) const = 0;

    bool Inited() const { return _Inited; }
    // Interpolators of `lerpTime`, every view's alpha at 0.
    void Init(float lerpTime) {
        _Interpolators.assign(static_cast<std::size_t>(Count()), core::UpdateableInterpolator(lerpTime));
        for (int i = 0; i < Count(); ++i) SetAlpha(i, 0.0f);
        _Inited = true;
    }
    void HideAll() {
        if (!_Inited) return;
        for (int i = 0; i < Count(); ++i) SetAlpha(i, 0.0f);
    }
    core::UpdateableInterpolator& Interpolator(int index) {
        return _Interpolators[static_cast<std::size_t>(index)];
    }

protected:
    void SetAlpha(int index, float alpha) const {
        if (ICanvasGroupHolder* view = (*this)[index])
            if (engine::CanvasGroup* group = view->GetCanvasGroup()) group->set_alpha(alpha);
    }

    std::vector<core::UpdateableInterpolator> _Interpolators;
    bool _Inited = false;
};

// A table from a marker's state to its container, `N` slots fixed by the subclass.
template <class TState, class TContainer, std::size_t N>
class MarkerState {
public:
    virtual ~MarkerState() = default;
    static constexpr std::size_t Count() { return N; }
    virtual std::size_t ConvertToIndex(const TState& state) const = 0;

    void Add(const TState& state, TContainer container) {
        _MarkerMap[ConvertToIndex(state)] = std::move(container);
    }
    bool TryGetValue(const TState& state, const TContainer*& container) const {
        const auto& slot = _MarkerMap[ConvertToIndex(state)];
        container = slot ? &*slot : nullptr;
        return slot.has_value();
    }

private:
    std::array<std::optional<TContainer>, N> _MarkerMap;
};

}  // namespace fox::ui

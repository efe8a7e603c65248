#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::scenescripts {

// Spreads the updates of many similar targets over frames: each step visits a budget of slots of the
// cycle, `ObjectsPerFrame` a step on average. By default the cycle is as long as the registry ever was,
// so a removed target's slot stays (one waiting frame) and the others keep their pace.
template <class T>
class Scheduler : public engine::MonoBehaviour {
    // One name for every T, as the scheduler bases of one kind share it.
    FOX_INLINE_CLASS(Scheduler, "Scheduler`1", engine::MonoBehaviour)
public:
    void Register(T target) {
        _Registry.push_back(std::move(target));
        _MaxRegistryCount = std::max(_MaxRegistryCount, static_cast<int>(_Registry.size()));
    }
    void Unregister(const T& target) {
        auto it = std::find(_Registry.begin(), _Registry.end(), target);
        if (it != _Registry.end()) _Registry.erase(it);
    }
    // Raises or lowers the cycle's length outright.
    void SetMinRegistrySize(int size) { _MaxRegistryCount = size; }

    void Start() override { StartCoroutine(UpdateTask()); }

    const std::vector<T>& Registry() const { return _Registry; }
    int CurrentUpdateIndex() const { return _CurrentUpdateIndex; }

protected:
    // True: the cycle is the registry as it is now, and the load follows its size.
    virtual bool MaintainConstantLoadAmmount() const { return false; }
    virtual float ObjectsPerFrame() const { return 1.0f; }
    virtual engine::Coroutine UpdateTask() {
        while (true) {
            if (_Registry.empty()) co_await engine::NextFrame{};
            _AccumulatedObjectFraction += std::max(0.0f, ObjectsPerFrame());
            if (_AccumulatedObjectFraction < 1.0f) {
                co_await engine::NextFrame{};
                co_await engine::NextFrame{};
                continue;
            }
            const float whole = std::floor(_AccumulatedObjectFraction);
            _AccumulatedObjectFraction -= whole;
            for (int i = 0; i < static_cast<int>(whole); ++i) {
                if (_CurrentUpdateIndex > CycleLength() - 1) {
                    // The cycle got shorter than the cursor: start it over rather than stop for good.
                    _CurrentUpdateIndex = 0;
                    break;
                }
                if (_CurrentUpdateIndex < static_cast<int>(_Registry.size())) {
                    UpdateObject(_Registry[static_cast<std::size_t>(_CurrentUpdateIndex)]);
                } else {
                    co_await engine::NextFrame{};  // a freed slot
                }
                _CurrentUpdateIndex = _CurrentUpdateIndex + 1 < CycleLength() ? _CurrentUpdateIndex + 1 : 0;
            }
            co_await engine::NextFrame{};
        }
    }
    // The work for one target; a copy, so that the target may unregister itself.
    virtual void UpdateObject(T target) = 0;

private:
    int CycleLength() const {
        return MaintainConstantLoadAmmount() ? static_cast<int>(_Registry.size()) : _MaxRegistryCount;
    }

    std::vector<T> _Registry;
    int _MaxRegistryCount = 0;
    int _CurrentUpdateIndex = 0;
    float _AccumulatedObjectFraction = 0.0f;
};

}  // namespace fox::scenescripts

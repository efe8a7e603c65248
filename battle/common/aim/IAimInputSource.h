#pragma once

#include "engine/math/Vector2.h"
#include "runtime/Object.h"

namespace fox::battle::aim {

// Where the look input comes from: the last look delta of the touch area and whether a finger is on
// it. The input service is one; HeadlessTouchSource is the one tests and headless runs drive.
class IAimInputSource {
    FOX_INTERFACE(IAimInputSource, "GamePlay.LocalInput.IAimInputSource")
public:
    virtual engine::Vector2 TouchDelta() const = 0;
    virtual bool HasTouch() const = 0;
};

// A touch area without a screen: the delta and the touch are what was last set.
class HeadlessTouchSource final : public rt::Object, public IAimInputSource {
    FOX_CLASS(HeadlessTouchSource, "GamePlay.LocalInput.HeadlessTouchSource", rt::Object, IAimInputSource)
public:
    engine::Vector2 TouchDelta() const override { return _Delta; }
    bool HasTouch() const override { return _HasTouch; }

    // A drag of `delta` this frame (a finger on the area).
    void Drag(engine::Vector2 delta) {
        _Delta = delta;
        _HasTouch = true;
    }
    void Release() {
        _Delta = {0, 0};
        _HasTouch = false;
    }

private:
    engine::Vector2 _Delta{0, 0};
    bool _HasTouch = false;
};

}  // namespace fox::battle::aim

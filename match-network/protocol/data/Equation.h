#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// A cubic formula of the control point rules: Mod * (A0 + A1 x + A2 x^2 + A3 x^3) / Div.
class Equation : public rt::Object {
    FOX_CLASS(Equation, "GameServerProtocol.Sources.Equations.Equation", rt::Object)
public:
    float A0 = 0.0f;
    float A1 = 0.0f;
    float A2 = 0.0f;
    float A3 = 0.0f;
    float Div = 0.0f;
    float Mod = 0.0f;

    // In single precision and in the server's order of operations, so both sides round alike; a Div of
    // 0 gives an infinite or not-a-number result.
    float GetValue(float x) const {
        float t1 = A0 + A1 * x;
        float t2 = (A2 * x) * x;
        float t3 = ((A3 * x) * x) * x;
        float s = (t1 + t2) + t3;
        return (Mod * s) / Div;
    }

    FOX_RECORD(Equation, FOX_KEY(0, A0), FOX_KEY(1, A1), FOX_KEY(2, A2), FOX_KEY(3, A3), FOX_KEY(4, Div),
               FOX_KEY(5, Mod))
};

}  // namespace fox::matchnet::match

#pragma once

#include <array>
#include <stdexcept>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::shared::protocol {

// A look rotation: vertical angle, horizontal angle and a third value. The angles do not travel: it is
// written as an empty record and read back as zeros.
class GameCameraRotation : public rt::Object {
    FOX_CLASS(GameCameraRotation, "CommonProtocol.Data.GameCameraRotation", rt::Object)
public:
    std::array<float, 3> _RotationVector{};

    static constexpr int Length() { return 3; }
    // std::out_of_range outside 0 to 2.
    float& operator[](int index) { return _RotationVector.at(Checked(index)); }
    float operator[](int index) const { return _RotationVector.at(Checked(index)); }

    float VerticalAngle() const { return _RotationVector[0]; }
    void SetVerticalAngle(float value) { _RotationVector[0] = value; }
    float HorizontalAngle() const { return _RotationVector[1]; }
    void SetHorizontalAngle(float value) { _RotationVector[1] = value; }
    FOX_RECORD(GameCameraRotation)

private:
    static size_t Checked(int index) {
        if (index < 0 || index >= Length())
            throw std::out_of_range("Index was outside the bounds of the array.");
        return static_cast<size_t>(index);
    }
};

}  // namespace fox::shared::protocol

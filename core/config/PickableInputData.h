/*
 * Stores three independent flags behind plain getters and setters. Setting one leaves the others
 * as they are, and reading does not reset them, so a flag stays true until a caller sets it false.
 */
#pragma once

#include "engine/resources/ScriptableObject.h"

namespace fox::core {

// The pick input's three states, as plain values.
class PickableInputData final : public engine::ScriptableObject {
    FOX_CLASS(PickableInputData, "PickableInputData", engine::ScriptableObject)
public:
    bool PickClicked() const { return _PickClicked; }
    void SetPickClicked(bool value) { _PickClicked = value; }
    bool PickHold() const { return _PickHold; }
    void SetPickHold(bool value) { _PickHold = value; }
    bool PickReleased() const { return _PickReleased; }
    void SetPickReleased(bool value) { _PickReleased = value; }

private:
    bool _PickClicked = false;
    bool _PickHold = false;
    bool _PickReleased = false;
};

}  // namespace fox::core

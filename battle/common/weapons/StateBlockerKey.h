#pragma once

#include <memory>
#include <string>

#include "runtime/Object.h"
#include "ui/screen/IBlockKey.h"

namespace fox::battle::weapons {

// Ties an animated action to the state that waits for it: created active, released by the animation
// when the action ends. Shared between the state and the animator signal; the flag is read and
// written plainly.
class StateBlockerKey : public rt::Object, public ui::IBlockKey {
    FOX_CLASS(StateBlockerKey, "GamePlay.Animation.StateBlockerKey", rt::Object, ui::IBlockKey)
public:
    explicit StateBlockerKey(bool isActive = true) : IsActive(isActive) {}
    bool GetIsActive() const override { return IsActive; }
    void SetIsActive(bool isActive) override { IsActive = isActive; }

    bool IsActive = true;
};

// A key marked with the action it blocks (T), so that a listener can tell keys apart by type.
template <class T>
class TypedStateBlockerKey final : public StateBlockerKey {
    FOX_INLINE_CLASS(TypedStateBlockerKey, TypeName(), StateBlockerKey)
public:
    TypedStateBlockerKey() : StateBlockerKey(true) {}

private:
    static const char* TypeName() {
        static const std::string name =
            "GamePlay.Animation.StateBlockerKey`1[" + rt::TypeOf<T>().FullName() + "]";
        return name.c_str();
    }
};

using StateBlockerKeyPtr = std::shared_ptr<StateBlockerKey>;

}  // namespace fox::battle::weapons

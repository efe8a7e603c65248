#pragma once

#include <string>

#include "runtime/Guid.h"
#include "runtime/Object.h"

namespace fox::core {

// The component that displays a message box.
class IMessageBoxView {
    FOX_INTERFACE(IMessageBoxView, "CorvidLib.UI.IMessageBoxView")
public:
    virtual void Caption(const std::string& value) = 0;
    virtual void Description(const std::string& value) = 0;
    virtual void Icon(const std::string& value) = 0;
    virtual void ButtonA(const std::string& value) = 0;
    virtual void ButtonB(const std::string& value) = 0;
    virtual bool CantClose() const = 0;
    virtual void CantClose(bool value) = 0;
    virtual void UpdateView() = 0;
    virtual void ShowDescription(bool show) = 0;
};

// Who the player is, as a message box's identity line names them. The back-end link's player
// registers one in the global container; without one the line names the device.
class IPlayerIdentity {
    FOX_INTERFACE(IPlayerIdentity, "CorvidLib.UI.IPlayerIdentity")
public:
    virtual int ShortIdentity() = 0;
    virtual rt::Guid PlayerIdentity() = 0;
    virtual std::string DeviceIdentity() = 0;
};

}  // namespace fox::core

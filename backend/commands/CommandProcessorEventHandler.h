#pragma once

#include <string>

#include "runtime/IDisposable.h"
#include "runtime/Object.h"

namespace fox::backend {

// Holds the path of the real-time save's JSON copy; disposing it releases nothing.
class CommandProcessorEventHandler : public rt::Object, public rt::IDisposable {
    FOX_CLASS(CommandProcessorEventHandler, "CorvidLib.SharedLogicClient.CommandProcessorEventHandler",
              rt::Object, rt::IDisposable)
public:
    // The persistent data folder followed by "/saveRealtime.json".
    static std::string JsonSavePath();
    void Dispose() override {}
};

}  // namespace fox::backend

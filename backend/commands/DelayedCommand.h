#pragma once

#include <functional>
#include <memory>

#include "runtime/Object.h"

namespace fox::backend {

// A command kept back together with what to call once it has run. A plain holder.
class DelayedCommand : public rt::Object {
    FOX_CLASS(DelayedCommand, "CorvidLib.SharedLogicClient.DelayedCommand", rt::Object)
public:
    std::shared_ptr<rt::Object> Cmd;
    std::function<void()> Finished;
};

}  // namespace fox::backend

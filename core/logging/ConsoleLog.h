#pragma once

#include <memory>
#include <string_view>

#include "core/logging/ILogEnvironment.h"
#include "core/logging/ILogSink.h"

namespace fox::core {

// The process-wide console the log layer writes to, as the engine's static console is. Until the
// engine installs its own, entries go to standard error and the frame counter reads 0.
class ConsoleLog {
public:
    static std::shared_ptr<ILogSink> Sink();
    // Null restores the default sink.
    static void SetSink(std::shared_ptr<ILogSink> sink);

    static std::shared_ptr<ILogEnvironment> Environment();
    // Null restores the default environment.
    static void SetEnvironment(std::shared_ptr<ILogEnvironment> environment);

    static void Write(LogType type, std::string_view message, const rt::Object* context = nullptr) {
        Sink()->Write(type, {}, message, context);
    }
};

}  // namespace fox::core

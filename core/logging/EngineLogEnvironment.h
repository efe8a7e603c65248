#pragma once

#include "core/logging/ILogEnvironment.h"

namespace fox::core {

// What the log layer reads of the current engine: its frame counter, its persistent data folder
// and its clock's date in local time. Without an engine it answers as the default environment does
// (frame 0, ".", the system's local time).
class EngineLogEnvironment final : public ILogEnvironment {
public:
    std::int64_t FrameCount() const override;
    std::string PersistentDataPath() const override;
    std::tm LocalNow() const override;
};

}  // namespace fox::core

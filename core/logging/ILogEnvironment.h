#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace fox::core {

// What the log layer reads of the engine besides its console: the frame counter, the persistent
// data folder and the local wall-clock time.
class ILogEnvironment {
public:
    virtual ~ILogEnvironment() = default;
    virtual std::int64_t FrameCount() const = 0;
    virtual std::string PersistentDataPath() const = 0;
    virtual std::tm LocalNow() const = 0;
};

}  // namespace fox::core

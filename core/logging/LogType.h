#pragma once

namespace fox::core {

// The engine console's entry kinds.
enum class LogType { Error, Assert, Warning, Log, Exception };

}  // namespace fox::core

// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/logging/ILogger.h"
#include "core/logging/LoggerStub.h"
#include "runtime/Object.h"

FOX_TYPE(fox::core::ILogger)
FOX_TYPE(fox::core::LoggerStub)

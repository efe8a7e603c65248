// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/formatting/VersionVisualizer.h"
#include "runtime/Object.h"

FOX_TYPE(fox::core::VersionVisualizer)

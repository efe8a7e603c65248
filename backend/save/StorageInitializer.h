#pragma once

#include <memory>

#include "backend/save/IStorage.h"

namespace fox::backend {

// Registers the SQLite storage in the global container once, for whichever of the request queue and
// the command processor starts first.
class StorageInitializer {
public:
    static void TryInitStorage();
    // Leaves an existing registration of IStorage alone; otherwise registers a provider that opens the
    // database on the first resolve and hands out that one instance from then on. With an engine
    // running, a persistent object "IStorage" disposes the storage when it is destroyed.
    static void TryRegisterDefaultSqLiteStorage();
    // Disposes the process-wide instance and forgets it, as the end of the application does.
    static void ReleaseStorage();
};

}  // namespace fox::backend

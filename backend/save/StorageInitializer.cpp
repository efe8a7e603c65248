#include "backend/save/StorageInitializer.h"

#include "backend/save/SQLiteStorage/Storage.h"
#include "core/di/ContainerHolder.h"

namespace fox::backend::SaveSystem {

std::shared_ptr<IStorage> StorageInitializer::_storage;

void StorageInitializer::TryInitStorage() { TryRegisterDefaultSqLiteStorage(); }

void StorageInitializer::TryRegisterDefaultSqLiteStorage() {
    auto container = core::ContainerHolder::Container();
    if (container->IsRegistred<IStorage>()) return;
    container->RegisterCustom<IStorage>([]() -> std::shared_ptr<IStorage> {
        if (!_storage) _storage = SQLiteStorage::Storage::MakeDefaultStorage();
        return _storage;
    });
}

void StorageInitializer::ReleaseStorage() {
    if (_storage) _storage->Dispose();
    _storage.reset();
}

}  // namespace fox::backend::SaveSystem

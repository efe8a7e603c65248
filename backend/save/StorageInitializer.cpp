#include "backend/save/StorageInitializer.h"

#include "backend/save/sqlite/Storage.h"
#include "core/di/ContainerHolder.h"
#include "core/frame/DisposableHandler.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace fox::backend::SaveSystem {

std::shared_ptr<IStorage> StorageInitializer::_storage;

void StorageInitializer::TryInitStorage() {
    TryRegisterDefaultSqLiteStorage();
}

void StorageInitializer::TryRegisterDefaultSqLiteStorage() {
    auto container = core::ContainerHolder::Container();
    if (container->IsRegistred<IStorage>()) return;
    container->RegisterCustom<IStorage>([]() -> std::shared_ptr<IStorage> {
        if (!_storage) {
            _storage = SQLiteStorage::Storage::MakeDefaultStorage();
            // The database closes when the engine's persistent objects go, at the end of the application.
            if (engine::Engine::Current() != nullptr) {
                auto* holder = engine::GameObject::Create("IStorage");
                engine::Object::DontDestroyOnLoad(holder);
                holder->AddComponent<core::DisposableHandler>()->Content = _storage;
            }
        }
        return _storage;
    });
}

void StorageInitializer::ReleaseStorage() {
    if (_storage) _storage->Dispose();
    _storage.reset();
}

}  // namespace fox::backend::SaveSystem

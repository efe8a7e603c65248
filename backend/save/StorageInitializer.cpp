/*
 * Supplies the save storage through the global container, opening it only when it is first
 * resolved. The instance is kept outside the container, so a container that replaces the current
 * one hands out the same storage once registered.
 */
#include "backend/save/StorageInitializer.h"

#include "backend/save/sqlite/Storage.h"
#include "core/di/ContainerHolder.h"
#include "core/frame/DisposableHandler.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "runtime/ClientLocal.h"

namespace fox::backend {

namespace {

// Each client of the process has its own storage.
std::shared_ptr<IStorage>& KeptStorage() {
    static rt::ClientLocal<std::shared_ptr<IStorage>> storage;
    return storage.Get();
}

}  // namespace

void StorageInitializer::TryInitStorage() {
    TryRegisterDefaultSqLiteStorage();
}

void StorageInitializer::TryRegisterDefaultSqLiteStorage() {
    auto container = core::ContainerHolder::Container();
    if (container->IsRegistred<IStorage>()) return;
    // The provider looks up the kept instance on each resolve, so a resolve after ReleaseStorage
    // opens the storage anew.
    container->RegisterCustom<IStorage>([]() -> std::shared_ptr<IStorage> {
        std::shared_ptr<IStorage>& storage = KeptStorage();
        if (!storage) {
            storage = SQLiteSaveStorage::MakeDefaultStorage();
            // The database closes when the engine's persistent objects go, at the end of the application.
            if (engine::Engine::Current() != nullptr) {
                auto* holder = engine::GameObject::Create("IStorage");
                engine::Object::DontDestroyOnLoad(holder);
                holder->AddComponent<core::DisposableHandler>()->Content = storage;
            }
        }
        return storage;
    });
}

void StorageInitializer::ReleaseStorage() {
    std::shared_ptr<IStorage>& storage = KeptStorage();
    // Disposed explicitly, because other owners, such as the holder object, may still keep the
    // pointer alive.
    if (storage) storage->Dispose();
    storage.reset();
}

}  // namespace fox::backend

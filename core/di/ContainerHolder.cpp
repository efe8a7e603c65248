/*
 * Keeps one container slot per client behind a mutex, so threads racing on the first read get the
 * same new container. Callers receive a shared pointer copied under the lock, which keeps their
 * container alive after a later SetContainer.
 */
#include "core/di/ContainerHolder.h"

#include <mutex>

#include "runtime/ClientLocal.h"

namespace fox::core {
namespace {

struct Holder {
    std::mutex mutex;
    std::shared_ptr<core::Container> container;
};

// Each client of the process has its own.
Holder& GetHolder() {
    static rt::ClientLocal<Holder> holder;
    return holder.Get();
}

}  // namespace

std::shared_ptr<core::Container> ContainerHolder::Container() {
    Holder& h = GetHolder();
    std::lock_guard lock(h.mutex);
    if (!h.container) h.container = std::make_shared<core::Container>();
    return h.container;
}

void ContainerHolder::SetContainer(std::shared_ptr<core::Container> container) {
    Holder& h = GetHolder();
    std::lock_guard lock(h.mutex);
    h.container = std::move(container);
}

bool ContainerHolder::Exists() {
    Holder& h = GetHolder();
    std::lock_guard lock(h.mutex);
    // Unlike Container(), this creates nothing.
    return h.container != nullptr;
}

}  // namespace fox::core

/*
 * Turns a module's raw container pointer back into the shared pointer that a child container needs
 * for its parent. Composites note each child before building the sub-module in it, so a composite
 * nested there can find its own container.
 */
#include "shared-logic/rules/CompositeModule.h"

#include <algorithm>

#include "shared-logic/rules/ISharedLogic.h"

namespace fox::shared {
namespace {

// Child containers of composites, weakly: their composites own them.
std::vector<std::weak_ptr<core::Container>>& ChildContainers() {
    // Each thread has its own list: a container noted on one thread is not found from another.
    thread_local std::vector<std::weak_ptr<core::Container>> children;
    return children;
}

}  // namespace

void NoteChildContainer(const std::shared_ptr<core::Container>& container) {
    auto& children = ChildContainers();
    // Dropping dead entries on each addition keeps the list from growing as composites come and
    // go.
    std::erase_if(children, [](const std::weak_ptr<core::Container>& c) { return c.expired(); });
    children.push_back(container);
}

std::shared_ptr<core::Container> SharedContainerOf(core::Container* container, ISharedLogic& sharedLogic) {
    // Must come before the search: an expired entry locks to null and would otherwise match a null
    // container.
    if (container == nullptr) throw std::logic_error("A composite module without a container");
    if (sharedLogic.Container().get() == container) return sharedLogic.Container();
    for (const std::weak_ptr<core::Container>& child : ChildContainers()) {
        std::shared_ptr<core::Container> c = child.lock();
        if (c.get() == container) return c;
    }
    throw std::logic_error("A composite module in a container that neither the engine nor a composite made");
}

}  // namespace fox::shared

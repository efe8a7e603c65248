/*
 * Holds one process-wide factory slot that is replaced whole on each set and read back by
 * reference.
 */
#include "battle/common/cameras/IPostProcessUpdater.h"

#include <utility>

namespace fox::battle::cameras {
namespace {
// Built on first use, so a call during another file's static initialisation still finds it
// constructed; empty until set.
PostProcessUpdaters::Factory& FactorySlot() {
    static PostProcessUpdaters::Factory factory;
    return factory;
}
}  // namespace

void PostProcessUpdaters::SetFactory(Factory factory) {
    FactorySlot() = std::move(factory);
}

const PostProcessUpdaters::Factory& PostProcessUpdaters::GetFactory() {
    return FactorySlot();
}

}  // namespace fox::battle::cameras

FOX_TYPE(fox::battle::cameras::IPostProcessUpdater)

#pragma once

#include <memory>

#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/logging/EngineLogBridge.h"
#include "engine/tests/EngineTestSupport.h"

namespace fox::core::testing {

// An engine on a manual clock whose console also receives the core log, with a fresh global
// container; resources come from core/tests/fixtures/content.
class CoreEngineTest : public engine::testing::EngineTest {
protected:
    CoreEngineTest() : bridge_(engine()) { ContainerHolder::SetContainer(container_); }
    ~CoreEngineTest() override { ContainerHolder::SetContainer(nullptr); }

    Container& container() { return *container_; }

    std::shared_ptr<Container> container_ = std::make_shared<Container>();

private:
    ScopedEngineLog bridge_;
};

}  // namespace fox::core::testing

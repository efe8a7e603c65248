/*
 * Hands one fixed definitions pointer to code that resolves
 * core::IDataProvider<shared::Definitions>, so a test decides which definitions that code works
 * on. Each Data() call returns the same shared object, and a null passed to the constructor comes
 * back as null.
 */
#pragma once

#include <memory>
#include <utility>

#include "core/data/IDataProvider.h"
#include "runtime/Object.h"
#include "shared-logic/definitions/Definitions.h"

namespace fox::matchnet::test {

// The definitions as the client's start-up publishes them.
class DefinitionsSource final : public rt::Object, public core::IDataProvider<shared::Definitions> {
    FOX_INLINE_CLASS(DefinitionsSource, "Tests.DefinitionsSource", rt::Object,
                     core::IDataProvider<shared::Definitions>)
public:
    explicit DefinitionsSource(std::shared_ptr<shared::Definitions> definitions)
        : definitions_(std::move(definitions)) {}
    std::shared_ptr<shared::Definitions> Data() const override { return definitions_; }

private:
    std::shared_ptr<shared::Definitions> definitions_;
};

}  // namespace fox::matchnet::test

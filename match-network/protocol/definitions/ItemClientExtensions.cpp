/*
 * Unwraps a definitions wrapper for the header's templates, so that they share one check and one
 * error.
 */
#include "match-network/protocol/definitions/ItemClientExtensions.h"

#include "runtime/Format.h"
#include "runtime/Type.h"

namespace fox::matchnet::protocol {

shared::protocol::ItemDefinitionData& ItemClientExtensions::DefinitionsOf(
    const shared::protocol::WrappedDefinitionsData& wrapped) {
    if (!wrapped.Definitions)
        throw DefinitionsCastException(
            rt::Format("<color=red>Cant cast type:*{0}* to {1}</color>", std::string(),
                       rt::TypeOf<shared::protocol::ItemDefinitionData>().FullName()));
    // The reference does not keep the definitions alive; their owner has to outlive its use.
    return *wrapped.Definitions;
}

}  // namespace fox::matchnet::protocol

#include "match-network/protocol/definitions/ItemClientExtensions.h"

#include "runtime/Format.h"
#include "runtime/Type.h"

namespace fox::protocol {

ItemDefinitionData& ItemClientExtensions::DefinitionsOf(const WrappedDefinitionsData& wrapped) {
    if (!wrapped.Definitions)
        throw DefinitionsCastException(rt::Format("<color=red>Cant cast type:*{0}* to {1}</color>",
                                                  std::string(),
                                                  rt::TypeOf<ItemDefinitionData>().FullName()));
    return *wrapped.Definitions;
}

}  // namespace fox::protocol

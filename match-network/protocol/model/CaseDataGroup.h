/*
 * Gathers a case's definition id, its wrapped definitions and its amount into one object, without
 * the IdData that groups over DataGroup carry.
 */
#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/IDataGroup.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::matchnet::protocol {

class CaseDataGroup : public rt::Object, public shared::protocol::IDataGroup {
    FOX_CLASS(CaseDataGroup, "CorvidLib.SharedLogic.Modules.CaseDataGroup", rt::Object,
              shared::protocol::IDataGroup)
public:
    std::shared_ptr<shared::protocol::DefIdData> DefIdData;
    std::shared_ptr<shared::protocol::WrappedDefinitionsData> WrappedDefinitionsData;
    std::shared_ptr<shared::protocol::AmountData> AmountData;
    // Being listed here is what gets a member filled: a pointer declared above but left out of the
    // table would stay null after DataGroupGetter::Fill.
    FOX_DATA_GROUP(CaseDataGroup, FOX_GROUP_FIELD(DefIdData), FOX_GROUP_FIELD(WrappedDefinitionsData),
                   FOX_GROUP_FIELD(AmountData))
};

}  // namespace fox::matchnet::protocol

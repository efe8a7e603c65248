/*
 * Files each record under the address of its run-time type, the same key that GetData looks up.
 */
#include "battle/common/utils/DataContainer.h"

#include "core/logging/ConsoleLog.h"

namespace fox::battle {

void DataContainer::AddData(const std::shared_ptr<shared::protocol::IData>& data) {
    if (!data) return;
    const rt::Type& type = data->GetType();
    // An insert that finds the type already present leaves the stored record as it is and only
    // reports false.
    if (!_Datas.try_emplace(&type, data).second) {
        core::ConsoleLog::LogError("Already have data " + type.FullName(), this);
    }
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::DataContainer)

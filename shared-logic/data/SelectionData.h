/*
 * Keeps one public flag that callers write directly, so a change to it notifies nobody; it starts
 * false and is recorded under key 0.
 */
#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// Whether the item is selected.
class SelectionData : public rt::Object, public IData {
    FOX_CLASS(SelectionData, "CommonProtocol.Data.SelectionData", rt::Object, IData)
public:
    SelectionData() = default;
    explicit SelectionData(bool isSelected) : IsSelected(isSelected) {}

    bool IsSelected = false;
    FOX_RECORD(SelectionData, FOX_KEY(0, IsSelected))
};

}  // namespace fox::shared::protocol

/*
 * Carries one flag, false until a constructor argument or a direct write sets it; the flag is also
 * the record's single field, under key 0.
 */
#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// Whether the item has been previewed.
class PreviewData : public rt::Object, public IData {
    FOX_CLASS(PreviewData, "CommonProtocol.Data.PreviewData", rt::Object, IData)
public:
    PreviewData() = default;
    explicit PreviewData(bool isPreviewed) : IsPreviewed(isPreviewed) {}

    bool IsPreviewed = false;
    FOX_RECORD(PreviewData, FOX_KEY(0, IsPreviewed))
};

}  // namespace fox::shared::protocol

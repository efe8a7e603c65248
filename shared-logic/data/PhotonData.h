#pragma once

#include <memory>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/IPhotonView.h"

namespace fox::shared::protocol {

// The unit's synchronised views. Travels as an empty record.
class PhotonData : public rt::Object, public IData {
    FOX_CLASS(PhotonData, "CommonProtocol.Data.PhotonData", rt::Object, IData)
public:
    rt::Nullable<std::vector<std::shared_ptr<IPhotonView>>> PhotonViews;
    FOX_RECORD(PhotonData)
};

}  // namespace fox::shared::protocol

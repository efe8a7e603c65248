#pragma once

#include <memory>
#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/IViewData.h"

namespace fox::shared::protocol {

// The unit's view. Travels as an empty record.
class ViewData : public rt::Object, public IData {
    FOX_CLASS(ViewData, "CommonProtocol.Data.ViewData", rt::Object, IData)
public:
    ViewData() = default;
    explicit ViewData(std::shared_ptr<IViewData> viewData) : _ViewData(std::move(viewData)) {}

    std::shared_ptr<IViewData> _ViewData;

    void SetView(std::shared_ptr<IViewData> viewData) { _ViewData = std::move(viewData); }
    // The view as a T, or null when there is none or it is no T.
    template <class T>
    std::shared_ptr<T> CastView() const {
        return std::dynamic_pointer_cast<T>(_ViewData);
    }
    FOX_RECORD(ViewData)
};

}  // namespace fox::shared::protocol

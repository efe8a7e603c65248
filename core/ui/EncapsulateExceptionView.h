#pragma once

#include "core/ui/IEncapsulateException.h"
#include "core/ui/View.h"

namespace fox::core {

// Marks a part of an item model whose renderers the model's bounds may leave out.
class EncapsulateExceptionView : public View, public IEncapsulateException {
    FOX_CLASS(EncapsulateExceptionView, "UI.EncapsulateExceptionView", View, IEncapsulateException)
};

}  // namespace fox::core

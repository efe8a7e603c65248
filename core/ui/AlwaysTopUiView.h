#pragma once

#include "core/ui/View.h"

namespace fox::core {

// Keeps its object upright whatever its parents do.
class AlwaysTopUiView : public View {
    FOX_CLASS(AlwaysTopUiView, "UI.AlwaysTopUiView", View)
public:
    void Update() override;
};

}  // namespace fox::core

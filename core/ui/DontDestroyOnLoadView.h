#pragma once

#include "core/ui/View.h"

namespace fox::core {

// Keeps a root object alive across scene loads; a nested one does nothing.
class DontDestroyOnLoadView : public View {
    FOX_CLASS(DontDestroyOnLoadView, "UI.DontDestroyOnLoadView", View)
public:
    void Awake() override;
};

}  // namespace fox::core

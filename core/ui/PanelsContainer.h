#pragma once

#include "core/data/IDataProvider.h"
#include "core/ui/MonoContainer.h"
#include "core/ui/Panel.h"

namespace fox::core {

// The root component of a scene's interface canvas: its panels, which start hidden until a panel
// service shows them. Provides itself.
class PanelsContainer : public MonoContainer<Panel>, public IDataProvider<PanelsContainer> {
    FOX_CLASS(PanelsContainer, "PanelsContainer", MonoContainer<Panel>, IDataProvider<PanelsContainer>)

public:
    void Awake() override;
    std::shared_ptr<PanelsContainer> Data() const override;
};

}  // namespace fox::core

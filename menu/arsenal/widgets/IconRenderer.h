#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/signals/SignalBus.h"
#include "core/ui/ViewsContainer.h"
#include "engine/render/Texture2D.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "match-network/items/RenderResult.h"
#include "shared-logic/data/Item.h"

namespace fox::menu {

// Asks the icon render service for a picture of an item's model and puts it into a widget, with the
// widget's waiting indicator shown while the picture is made.
struct IconRenderer {
    static constexpr float kWaitingFade = 0.21f;
    using ResultAction = std::function<void(const std::shared_ptr<matchnet::RenderResult>&)>;

    // True when a request went out. An item without a model path returns false and touches nothing; one
    // of no known top group calls the action with null and fades the indicator out.
    static bool RenderIcon(const std::shared_ptr<shared::protocol::Item>& item, core::SignalBus& signalBus,
                           const matchnet::ClientContextDataGroup& clientData, core::ViewsContainer* widget,
                           ResultAction resultAction);
    static void OnRenderReceive(engine::Texture2D* texture, core::ViewsContainer* widget,
                                const std::string& itemGroup);
    static std::string GetIconStateByItemGroup(const std::string& itemGroup);
};

}  // namespace fox::menu

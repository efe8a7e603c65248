#pragma once

#include <string>

#include "runtime/Object.h"

namespace fox::core {

// The loading-screen panel as the loading screen drives it. The interface framework implements it
// over its global panel service and registers it in the global container; without one the loading
// screen still keeps its checks and signals.
class ILoadingScreenView {
    FOX_INTERFACE(ILoadingScreenView, "FG.Core.Scenes.ILoadingScreenView")

public:
    // Displays the panel over the others, with the application version, in its "Info" state.
    virtual void Show(const std::string& appVersion) = 0;
    // Hides the panel, leaving the others as they are.
    virtual void Hide() = 0;
    // Writes the player id into its box and fades the box in.
    virtual void ShowPlayerId(const std::string& playerId, float fadeSeconds) = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;
};

}  // namespace fox::core

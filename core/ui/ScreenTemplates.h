#pragma once

namespace fox::engine {
class ResourceStore;
}

namespace fox::core {

// The screen manager's templates under "Screens/": "GenericMessageBoxScreen" (the message box with
// its view: caption, description, icon, two buttons with labels, the identity line) and
// "GenericStatusMessage" (the one-line status overlay).
void RegisterScreenTemplates(engine::ResourceStore& resources);

}  // namespace fox::core

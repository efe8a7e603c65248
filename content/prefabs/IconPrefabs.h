#pragma once

namespace fox::engine {
class ResourceStore;
}

namespace fox::content {

// Registers the icon renderer's camera rig "Prefabs/UI/RenderSetup/ItemPreviewRenderSetup": its key
// light, the position and rotation nodes with the item host and the doll (the armature, its item host
// and one default part per slot) below them, and the camera arm (the rig's third child) with the
// camera, which looks at the nodes' origin from the side, so that a model's +z points right.
void RegisterIconPrefabs(engine::ResourceStore& resources);

}  // namespace fox::content

#pragma once

#include <memory>
#include <string>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/scene/MonoBehaviour.h"
#include "scene-scripts/decals/DecalDynamicMesh.h"

namespace fox::scenescripts {

// Where a decal takes its look from: a material of its own, or a region of a shared atlas.
enum class DecalSourceMode { Material = 0, Atlas = 1 };

// A texture atlas of decals and the material that draws it.
struct DecalAtlas {
    std::string name;
    std::shared_ptr<engine::Material> material;
};

// What lays a decal on the surfaces under it: the mesh of its last projection.
struct DecalProjector {
    DecalDynamicMesh dynamicMesh;
};

// Stand-in for the decal package's projected decal (what scenes place and the runtime combiner reads):
// its source, its atlas and its projector, in the space of its object.
class Decal final : public engine::MonoBehaviour {
    FOX_CLASS(Decal, "Decal", engine::MonoBehaviour)
public:
    DecalSourceMode SourceMode = DecalSourceMode::Material;
    std::shared_ptr<DecalAtlas> Atlas;
    std::shared_ptr<DecalProjector> Projector;

    engine::Matrix4x4 LocalToWorldMatrix() const;

    // The package's root object of generated decal meshes, "Decal Root", made on first use.
    static engine::GameObject* Root();
};

}  // namespace fox::scenescripts

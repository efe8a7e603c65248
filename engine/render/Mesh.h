#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace fox::engine {

// Triangle geometry as data: vertices with their normals, colours and texture coordinates, and the
// triangles as vertex index triples. A copy is an independent mesh.
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<std::int32_t> triangles;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uv;

    // Each vertex's normal from the area-weighted faces that use it; a vertex in no face points up.
    void RecalculateNormals();
};

}  // namespace fox::engine

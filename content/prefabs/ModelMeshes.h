#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"

// The shapes the sample models are made of, added to a mesh with outward faces (clockwise seen from
// outside), smooth normals within a shape, a vertex colour and texture coordinates in units of
// `kTilesPerUnit` tiles per unit, so that a texture keeps its scale across parts of different sizes.
namespace fox::content::meshes {

// Texture tiles per unit of length.
constexpr float kTilesPerUnit = 8.0f;

// A box along the axes.
void AddBox(engine::Mesh& mesh, engine::Vector3 center, engine::Vector3 size, engine::Color color);
// A closed cylinder between two points.
void AddCylinder(engine::Mesh& mesh, engine::Vector3 from, engine::Vector3 to, float radius, int segments,
                 engine::Color color);
// The upper half of a sphere (up is +y) over a flat base.
void AddDome(engine::Mesh& mesh, engine::Vector3 center, engine::Vector3 radii, int segments,
             engine::Color color);

// `part` as the next sub-mesh of `into` (its vertices appended).
void AddSubMesh(engine::Mesh& into, const engine::Mesh& part);

// Everything added since `firstVertex` stays with one bone.
void WeightTo(engine::Mesh& mesh, std::size_t firstVertex, int bone);

// A material of the standard shader with its tint and, if given, its main texture.
std::shared_ptr<engine::Material> Standard(engine::Color tint, engine::Texture2D* texture = nullptr);

// A square pattern texture owned by the engine of `model` (the template it is made for): two tones
// mixed by a blotchy noise (camouflage), by stripes along v (wood grain) or by a fine grain; `name`
// names it and seeds its noise.
enum class Pattern { Grain, Camouflage, Stripes };
engine::Texture2D* PatternTexture(const engine::GameObject& model, Pattern pattern, engine::Color light,
                                  engine::Color dark, std::string_view name);

}  // namespace fox::content::meshes

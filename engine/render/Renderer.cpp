/*
 * Computes world boxes and manages the materials and property block of a renderer. Materials stay
 * shared until materials() or material() is called; that call copies them once and sets a flag,
 * which set_sharedMaterials clears so that newly assigned ones are copied again.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

namespace fox::engine {

Bounds Renderer::WorldBoundsOf(const Bounds& local) const {
    const Transform* t = transform();
    if (!t) return local;
    const Matrix4x4 m = t->localToWorldMatrix();
    const Vector3 lo = local.min(), hi = local.max();
    Bounds out(m.MultiplyPoint3x4(lo), Vector3(0, 0, 0));
    // The bits of i pick the corner: 5 is (hi.x, lo.y, hi.z). All eight are needed because a
    // rotation can make any of them the outermost.
    for (int i = 1; i < 8; ++i) {
        Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        out.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return out;
}

Bounds Renderer::bounds() const {
    return WorldBoundsOf(local_bounds_);
}

void Renderer::set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    own_materials_ = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    if (!own_materials_) {
        for (auto& m : materials_) {
            // Empty slots stay empty, and a material used in two slots becomes two separate
            // copies.
            if (m) m = std::make_shared<Material>(*m);
        }
        own_materials_ = true;
    }
    return materials_;
}

std::shared_ptr<Material> Renderer::material() {
    const auto& all = materials();
    return all.empty() ? nullptr : all[0];
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    if (block.isEmpty()) {
        property_block_.reset();
    } else {
        property_block_ = block;
    }
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out) const {
    out = property_block_.value_or(MaterialPropertyBlock());
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::Renderer)

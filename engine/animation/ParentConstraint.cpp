/*
 * Keeps a constraint's sources and their offsets in two vectors that share one index, so whatever
 * adds to one must add to the other.
 */
#include "engine/animation/ParentConstraint.h"

namespace fox::engine {

int ParentConstraint::AddSource(Transform* source, float weight) {
    sources_.push_back({Ref<Transform>(source), weight});
    translation_offsets_.emplace_back();
    return sourceCount() - 1;
}

// The pointer goes into the vector, so a later AddSource can leave it dangling.
const ParentConstraint::Source* ParentConstraint::GetSource(int index) const {
    return HasSource(index) ? &sources_[static_cast<std::size_t>(index)] : nullptr;
}

Vector3 ParentConstraint::GetTranslationOffset(int index) const {
    return HasSource(index) ? translation_offsets_[static_cast<std::size_t>(index)] : Vector3::zero;
}

void ParentConstraint::SetTranslationOffset(int index, const Vector3& offset) {
    if (!HasSource(index)) return;
    translation_offsets_[static_cast<std::size_t>(index)] = offset;
    // Counts accepted writes, including ones that store the same value.
    ++translation_offset_writes_;
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::ParentConstraint)

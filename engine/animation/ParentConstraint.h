#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"

namespace fox::engine {

// Holds its object to weighted source transforms, each at an offset of its own. Headless the constraint
// is not solved: the sources and their offsets are state for whoever places the object, and the offset
// writes are counted.
class ParentConstraint final : public Behaviour {
    FOX_CLASS(ParentConstraint, "Engine.Animations.ParentConstraint", Behaviour)
public:
    struct Source {
        Ref<Transform> sourceTransform;
        float weight = 1.0f;
    };

    int sourceCount() const { return static_cast<int>(sources_.size()); }
    // Answers the new source's index.
    int AddSource(Transform* source, float weight = 1.0f);
    const Source* GetSource(int index) const;
    // A missing source's offset is zero; setting one is ignored.
    Vector3 GetTranslationOffset(int index) const;
    void SetTranslationOffset(int index, const Vector3& offset);
    int translationOffsetWrites() const { return translation_offset_writes_; }

    void RemapReferences(const ObjectRemap& remap) override {
        for (Source& s : sources_) remap(s.sourceTransform);
    }

private:
    bool HasSource(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < sources_.size();
    }

    std::vector<Source> sources_;
    std::vector<Vector3> translation_offsets_;
    int translation_offset_writes_ = 0;
};

}  // namespace fox::engine

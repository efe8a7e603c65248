/*
 * Defines data assets that each wrap one value, so that tuning data can refer to the asset instead
 * of holding the value itself. The template stores the value and builds the type name; the
 * concrete classes choose the value's type, add fields where needed and list their fields in a
 * FOX_TUNING_ASSET table.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/TuningFields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::core {

// A data asset that holds one reference for tuning data to point at: an engine asset (by its resource
// path), a list of ids or a curve.
template <class T>
class ReferenceContainer : public engine::ScriptableObject {
    FOX_INLINE_CLASS(ReferenceContainer, TypeName(), engine::ScriptableObject)
public:
    const T& Reference() const { return _Reference; }
    void SetReference(T value) { _Reference = std::move(value); }

    // Value-initialized, so a list of ids starts empty. The concrete classes name this member in
    // their field tables, so renaming it affects them all.
    T _Reference{};

private:
    static const char* TypeName() {
        // The string is static because the caller receives a bare pointer into it, which would
        // dangle with a local string. Each T has its own instance of this function and therefore
        // its own name, with the full name of T between the brackets.
        static const std::string name =
            "FG.Core.Settings.ReferenceContainer`1[" + rt::TypeOf<T>().FullName() + "]";
        return name.c_str();
    }
};

// Adds playback volume and pitch to the clip's reference. Both stay at 1 unless set, and the
// getters return them as stored, without clamping.
class AudioClipReference final : public ReferenceContainer<AssetReference> {
    FOX_CLASS(AudioClipReference, "FG.Core.Settings.AudioClipReference", ReferenceContainer<AssetReference>)
public:
    float Volume() const { return _Volume; }
    float Pitch() const { return _Pitch; }

    float _Volume = 1.0f;
    float _Pitch = 1.0f;
    FOX_TUNING_ASSET(AudioClipReference, FOX_TUNING_FIELD(_Reference), FOX_TUNING_FIELD(_Volume),
                     FOX_TUNING_FIELD(_Pitch))
};

// Not final, unlike its siblings, because AvatarReference derives from it.
class SpriteReference : public ReferenceContainer<AssetReference> {
    FOX_CLASS(SpriteReference, "FG.Core.Settings.SpriteReference", ReferenceContainer<AssetReference>)
public:
    FOX_TUNING_ASSET(SpriteReference, FOX_TUNING_FIELD(_Reference))
};

// A sprite with a numeric id, usable wherever a SpriteReference is expected. Its table lists the
// inherited _Reference again beside _Id.
class AvatarReference final : public SpriteReference {
    FOX_CLASS(AvatarReference, "FG.Core.Settings.AvatarReference", SpriteReference)
public:
    std::int32_t Id() const { return _Id; }

    std::int32_t _Id = 0;
    FOX_TUNING_ASSET(AvatarReference, FOX_TUNING_FIELD(_Reference), FOX_TUNING_FIELD(_Id))
};

// Holds the same data as SpriteReference but is unrelated to it, so a pointer to one does not
// convert to the other.
class ObjectTemplateReference final : public ReferenceContainer<AssetReference> {
    FOX_CLASS(ObjectTemplateReference, "FG.Core.Settings.ObjectTemplateReference",
              ReferenceContainer<AssetReference>)
public:
    FOX_TUNING_ASSET(ObjectTemplateReference, FOX_TUNING_FIELD(_Reference))
};

// Holds the strings themselves rather than a path to an asset.
class IdsReference final : public ReferenceContainer<std::vector<std::string>> {
    FOX_CLASS(IdsReference, "FG.Core.Settings.IdsReference", ReferenceContainer<std::vector<std::string>>)
public:
    FOX_TUNING_ASSET(IdsReference, FOX_TUNING_FIELD(_Reference))
};

class MaterialReference final : public ReferenceContainer<AssetReference> {
    FOX_CLASS(MaterialReference, "FG.Core.Settings.MaterialReference", ReferenceContainer<AssetReference>)
public:
    // The link asset that names the material's place.
    AssetReference Link;
    FOX_TUNING_ASSET(MaterialReference, FOX_TUNING_FIELD(_Reference), FOX_TUNING_FIELD(Link))
};

// Stores the curve by value, and Reference returns it without a copy.
class AnimationCurveReference final : public ReferenceContainer<engine::AnimationCurve> {
    FOX_CLASS(AnimationCurveReference, "FG.Core.Settings.AnimationCurveReference",
              ReferenceContainer<engine::AnimationCurve>)
public:
    FOX_TUNING_ASSET(AnimationCurveReference, FOX_TUNING_FIELD(_Reference))
};

}  // namespace fox::core

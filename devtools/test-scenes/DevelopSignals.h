/*
 * Defines the message types that carry a typed test command from the console to its handler. Each
 * type pairs a static command word with, in most cases, one value that is set at construction and
 * left public for the handler to read. The types hold no logic: they neither check the value nor
 * act on it. Three carry an integer, three carry nothing and the rest carry text. The words all
 * differ, and a new type needs one that is not yet taken here.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/signals/ISignal.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ConsoleCommandAttribute.h"

// The test scenes' switches the console sends: one command word each, most of them read as on or off
// by BoolSwitcher. Their handlers come with the testing services.
namespace fox::devtools::Develop {

class DevUnityEventProviderSignal final : public rt::Object, public core::ISignal {
    // The quoted name is written by hand and begins with "Develop.", not with the C++ namespace,
    // so renaming the class leaves it unchanged.
    FOX_CLASS(DevUnityEventProviderSignal, "Develop.DevUnityEventProviderSignal", rt::Object, core::ISignal)
public:
    // `inline` gives the whole program one `Console` object although many sources may include this
    // header; being static, it can be read without a signal at hand.
    static inline const shared::ConsoleCommandAttribute Console{"uep"};
    // `explicit` keeps a bare string from turning into this signal by accident. The text is taken
    // by value and moved on, so passing a temporary costs no copy.
    explicit DevUnityEventProviderSignal(std::string command) : Command(std::move(command)) {}
    // Kept exactly as given, with no trimming or case folding: "On" stays "On", which BoolSwitcher
    // would read as false.
    std::string Command;
};

// The word "tpv" shares nothing with the class name, so search for the word to get from a console
// line to this type.
class DevSwitchPersonViewSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevSwitchPersonViewSignal, "Develop.DevSwitchPersonViewSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"tpv"};
    explicit DevSwitchPersonViewSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

// "mesh" is also the start of "mesh_collider", so the two commands stay apart only when words are
// compared whole.
class DevMeshSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevMeshSignal, "Develop.DevMeshSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"mesh"};
    explicit DevMeshSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

class DevMeshCollidersSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevMeshCollidersSignal, "Develop.DevMeshCollidersSignal", rt::Object, core::ISignal)
public:
    // Singular in the word but plural in the class name: "mesh_colliders" is not this command.
    static inline const shared::ConsoleCommandAttribute Console{"mesh_collider"};
    explicit DevMeshCollidersSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

class DevVfxSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevVfxSignal, "Develop.DevVfxSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"vfx"};
    // An empty text is stored like any other; the constructor rejects nothing.
    explicit DevVfxSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

class DevSkinRenderSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevSkinRenderSignal, "Develop.DevSkinRenderSignal", rt::Object, core::ISignal)
public:
    // One of four words that begin with "skin_"; only the part after it tells them apart.
    static inline const shared::ConsoleCommandAttribute Console{"skin_render"};
    explicit DevSkinRenderSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

class DevSkinNonHeadRenderSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevSkinNonHeadRenderSignal, "Develop.DevSkinNonHeadRenderSignal", rt::Object, core::ISignal)
public:
    // The word leaves out "render", so searching for that part finds the class but not the
    // command.
    static inline const shared::ConsoleCommandAttribute Console{"skin_nonhead"};
    explicit DevSkinNonHeadRenderSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

class DevSkinAddMotionSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevSkinAddMotionSignal, "Develop.DevSkinAddMotionSignal", rt::Object, core::ISignal)
public:
    // Identical to "skin_add_oc" up to "skin_add_", so that shared part alone names neither
    // command.
    static inline const shared::ConsoleCommandAttribute Console{"skin_add_motion"};
    explicit DevSkinAddMotionSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

class DevOptFramePacingSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevOptFramePacingSignal, "Develop.DevOptFramePacingSignal", rt::Object, core::ISignal)
public:
    // Shorter than the class name: "opt_frame_pacing" would be a different word.
    static inline const shared::ConsoleCommandAttribute Console{"opt_frame"};
    explicit DevOptFramePacingSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

// Related to DevSkinAddMotionSignal only through rt::Object and core::ISignal, so code that takes
// one type cannot be handed the other by mistake.
class DevSkinAddOcSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevSkinAddOcSignal, "Develop.DevSkinAddOcSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"skin_add_oc"};
    explicit DevSkinAddOcSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

class DevCanvasSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevCanvasSignal, "Develop.DevCanvasSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"canvas"};
    explicit DevCanvasSignal(std::string command) : Command(std::move(command)) {}
    // This text is all a handler learns from the signal; which canvas is meant is not recorded
    // separately.
    std::string Command;
};

class DevUIDisableWithControlPreserveSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevUIDisableWithControlPreserveSignal, "Develop.DevUIDisableWithControlPreserveSignal",
              rt::Object, core::ISignal)
public:
    // Not to be mixed up with "dev_ui", the word of DevUISignal: swapping the two would reroute
    // both commands.
    static inline const shared::ConsoleCommandAttribute Console{"ui_test"};
    explicit DevUIDisableWithControlPreserveSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

class DevIKSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevIKSignal, "Develop.DevIKSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"ik"};
    explicit DevIKSignal(std::string command) : Command(std::move(command)) {}
    // Public and not const, so whoever holds a mutable signal can change the text that later
    // readers see.
    std::string Command;
};

class DevCharacterSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevCharacterSignal, "Develop.DevCharacterSignal", rt::Object, core::ISignal)
public:
    // Also the start of "char_joint", the word of CharacterJointSignal, so a prefix match would
    // confuse the two.
    static inline const shared::ConsoleCommandAttribute Console{"char"};
    explicit DevCharacterSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

// Its original name has two Cyrillic letters before "Signal"; the type name keeps them.
class DevCharacterCCSignal final : public rt::Object, public core::ISignal {
    // A search typed with Latin letters does not find this string. Copy it when it is needed
    // elsewhere, since retyping it gives a different name that looks the same.
    FOX_CLASS(DevCharacterCCSignal, "Develop.DevCharacterССSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"cc"};
    explicit DevCharacterCCSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

class DevUISignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevUISignal, "Develop.DevUISignal", rt::Object, core::ISignal)
public:
    // Keeps a "dev_" prefix that the words here mostly leave out; "dev_w" is the only other one
    // with it.
    static inline const shared::ConsoleCommandAttribute Console{"dev_ui"};
    explicit DevUISignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

class DevSelectWeaponUISignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevSelectWeaponUISignal, "Develop.DevSelectWeaponUISignal", rt::Object, core::ISignal)
public:
    // Only the part after "dev_" separates this from "dev_ui", so the ending must be kept
    // distinct.
    static inline const shared::ConsoleCommandAttribute Console{"dev_w"};
    explicit DevSelectWeaponUISignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

// Carries no value, so there is no on or off form: a handler can react only to the signal's
// arrival.
class DevEquipAllWeaponsSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevEquipAllWeaponsSignal, "Develop.DevEquipAllWeaponsSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"eq_all"};
};

class DevAutoMeleeSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevAutoMeleeSignal, "Develop.DevAutoMeleeSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"auto_melee"};
    explicit DevAutoMeleeSignal(std::string command) : Command(std::move(command)) {}
    // Where BoolSwitcher reads such a text, "off" gives false silently, while "0" gives false and
    // a hint.
    std::string Command;
};

class DevShootByButtonSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevShootByButtonSignal, "Develop.DevShootByButtonSignal", rt::Object, core::ISignal)
public:
    // The button in the class name is not part of the word, and the signal has no field that says
    // which button is meant.
    static inline const shared::ConsoleCommandAttribute Console{"shoot"};
    explicit DevShootByButtonSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

class DevAnimatorSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevAnimatorSignal, "Develop.DevAnimatorSignal", rt::Object, core::ISignal)
public:
    // "anim" also begins "anim_fixed" and "anim_char", so the three words rely on being compared
    // whole.
    static inline const shared::ConsoleCommandAttribute Console{"anim"};
    explicit DevAnimatorSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

class DevAnimatorFixedSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevAnimatorFixedSignal, "Develop.DevAnimatorFixedSignal", rt::Object, core::ISignal)
public:
    // "fixed_time" is unrelated: its signal carries an integer, while this one carries text.
    static inline const shared::ConsoleCommandAttribute Console{"anim_fixed"};
    explicit DevAnimatorFixedSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

// Has no "Dev" in its class name or its quoted name, unlike the two signals above, so a search by
// that prefix misses it.
class AnimatorCharacterSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(AnimatorCharacterSignal, "Develop.AnimatorCharacterSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"anim_char"};
    explicit AnimatorCharacterSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

class CharacterJointSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(CharacterJointSignal, "Develop.CharacterJointSignal", rt::Object, core::ISignal)
public:
    // Here "char" comes first, while in "anim_char" it comes last, so listing the words by prefix
    // does not bring the two together.
    static inline const shared::ConsoleCommandAttribute Console{"char_joint"};
    explicit CharacterJointSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

class WeaponRigSyncSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(WeaponRigSyncSignal, "Develop.WeaponRigSyncSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"w_rig"};
    explicit WeaponRigSyncSignal(std::string command) : Command(std::move(command)) {}
    // The type does not limit this to on or off; any other string reaches the handler unchanged
    // too.
    std::string Command;
};

// The "all" form is a type of its own and not a value of WeaponRigSyncSignal's text, so "w_rig"
// with the text "all" is not this command.
class WeaponRigSyncAllSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(WeaponRigSyncAllSignal, "Develop.WeaponRigSyncAllSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"w_rig_all"};
    explicit WeaponRigSyncAllSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

// A signal like the others despite the ending of its name: it derives from core::ISignal, declares
// no methods of its own here and carries no value.
class DevReleaseIappService final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevReleaseIappService, "Develop.DevReleaseIappService", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"release_iapp"};
};

class MarkersSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(MarkersSignal, "Develop.MarkersSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"markers"};
    // The only constructor written here, so the signal is built with a text, even if that text is
    // empty.
    explicit MarkersSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

// Carries a number, so BoolSwitcher cannot read it: that takes a string.
class TextureQualitySignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(TextureQualitySignal, "Develop.TextureQualitySignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"tex_q"};
    explicit TextureQualitySignal(std::int32_t command) : Command(command) {}
    // The constructor replaces the initial 0 with its argument, and negative numbers are stored as
    // given.
    std::int32_t Command = 0;
};

class DevCameraSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevCameraSignal, "Develop.DevCameraSignal", rt::Object, core::ISignal)
public:
    // Cut short from the class name: "camera" is not a word declared here.
    static inline const shared::ConsoleCommandAttribute Console{"cam"};
    explicit DevCameraSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

class DevOcclusionCullingSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevOcclusionCullingSignal, "Develop.DevOcclusionCullingSignal", rt::Object, core::ISignal)
public:
    // "ok" is a command here and not a reply, so console code must not treat it as a mere
    // confirmation.
    static inline const shared::ConsoleCommandAttribute Console{"ok"};
    explicit DevOcclusionCullingSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

class MMRandomMapDevSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(MMRandomMapDevSignal, "Develop.MMRandomMapDevSignal", rt::Object, core::ISignal)
public:
    // The "Dev" of the class name does not appear in the word, which must be typed without it.
    static inline const shared::ConsoleCommandAttribute Console{"mm_random"};
    explicit MMRandomMapDevSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

// With nothing to read, two firings look the same; a handler that must tell repeats apart has to
// count them itself.
class ClearTransDevSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(ClearTransDevSignal, "Develop.ClearTransDevSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"clear_trans"};
};

// The type does not state the unit of its integer, so the handler and whoever types the number
// must agree on it.
class FixedTimeStampSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(FixedTimeStampSignal, "Develop.FixedTimeStampSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"fixed_time"};
    explicit FixedTimeStampSignal(std::int32_t command) : Command(command) {}
    std::int32_t Command = 0;
};

// Only a height is carried, so a handler that also needs a width has to get it elsewhere.
class ResolutionSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(ResolutionSignal, "Develop.ResolutionSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"res_h"};
    explicit ResolutionSignal(std::int32_t resHeight) : ResHeight(resHeight) {}
    // Named differently from the other payloads, so generic code that expects a `Command` member
    // does not fit this type.
    std::int32_t ResHeight = 0;
};

class PostProcessSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(PostProcessSignal, "Develop.PostProcessSignal", rt::Object, core::ISignal)
public:
    // Also the start of the four "pp_" words below, so it must be matched as a whole word.
    static inline const shared::ConsoleCommandAttribute Console{"pp"};
    explicit PostProcessSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

class PostProcessGameEnvSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(PostProcessGameEnvSignal, "Develop.PostProcessGameEnvSignal", rt::Object, core::ISignal)
public:
    // Begins with "pp_g", the word of PostProcessGameSignal; one missing letter selects that
    // command instead.
    static inline const shared::ConsoleCommandAttribute Console{"pp_ge"};
    explicit PostProcessGameEnvSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

class PostProcessHaloRendSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(PostProcessHaloRendSignal, "Develop.PostProcessHaloRendSignal", rt::Object, core::ISignal)
public:
    // One letter away from "pp_sr", so check both when changing either.
    static inline const shared::ConsoleCommandAttribute Console{"pp_hr"};
    explicit PostProcessHaloRendSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

// Does not refer to PostProcessSignal, nor the other way round, so any precedence between the two
// is up to their handlers.
class PostProcessSkyRendSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(PostProcessSkyRendSignal, "Develop.PostProcessSkyRendSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"pp_sr"};
    explicit PostProcessSkyRendSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

// Not a group that includes PostProcessGameEnvSignal, despite the shared start of their words:
// each has its own text.
class PostProcessGameSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(PostProcessGameSignal, "Develop.PostProcessGameSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"pp_g"};
    explicit PostProcessGameSignal(std::string command) : Command(std::move(command)) {}
    std::string Command;
};

}  // namespace fox::devtools::Develop

// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/settings/records/AimDepthOverrideSettings.h"
#include "core/settings/records/AudioSettings.h"
#include "core/settings/records/DamageArrowSettings.h"
#include "core/settings/records/DisplaySettings.h"
#include "core/settings/records/GodModeSettings.h"
#include "core/settings/records/MovementInputSettings.h"
#include "core/settings/records/ScreenDamageArrowSettings.h"
#include "core/settings/records/ScreenFeedbackSettings.h"
#include "core/settings/records/SpawnSettings.h"
#include "core/settings/records/TpsCameraSettings.h"
#include "runtime/Object.h"

// Gives the records of this folder that live wholly in headers their FOX_TYPE lines in one place.
// MusicAudioSettings and PreviewDollSettings are absent because their own .cpp files carry the
// line; a record that gains such a file takes its line along, so that it does not stand twice.
FOX_TYPE(fox::core::AimDepthOverrideSettings)
FOX_TYPE(fox::core::AudioSettings)
FOX_TYPE(fox::core::DamageArrowSettings)
FOX_TYPE(fox::core::DisplaySettings)
FOX_TYPE(fox::core::GodModeSettings)
FOX_TYPE(fox::core::MovementInputSettings)
FOX_TYPE(fox::core::ScreenDamageArrowSettings)
FOX_TYPE(fox::core::ScreenFeedbackSettings)
FOX_TYPE(fox::core::SpawnSettings)
FOX_TYPE(fox::core::TpsCameraSettings)

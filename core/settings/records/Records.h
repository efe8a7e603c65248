#pragma once

// Every tuning record class of this folder. A program that loads the tuning assets includes it, so
// that each class is known to the resources by the name its asset gives, read by a service or not.
#include "core/settings/records/AimDepthOverrideSettings.h"
#include "core/settings/records/AudioSettings.h"
#include "core/settings/records/DamageArrowSettings.h"
#include "core/settings/records/DisplaySettings.h"
#include "core/settings/records/GodModeSettings.h"
#include "core/settings/records/MovementInputSettings.h"
#include "core/settings/records/MusicAudioSettings.h"
#include "core/settings/records/PreviewDollSettings.h"
#include "core/settings/records/ScreenDamageArrowSettings.h"
#include "core/settings/records/ScreenFeedbackSettings.h"
#include "core/settings/records/SpawnSettings.h"
#include "core/settings/records/TpsCameraSettings.h"

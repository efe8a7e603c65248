// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "services/audio/AudioSnapshots.h"
#include "services/audio/SoundGlobalSettings.h"

FOX_TYPE(fox::services::audio::SoundGlobalSettings)
FOX_TYPE(fox::services::audio::VolumeChangedSignal)

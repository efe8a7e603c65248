// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "services/audio/gameplay/GameplaySoundSignals.h"

FOX_TYPE(fox::services::audio::PlaySoundSignal)
FOX_TYPE(fox::services::audio::PlayEnvSoundSignal)

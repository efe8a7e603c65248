// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "services/audio/music/MusicParts.h"

FOX_TYPE(fox::services::audio::BaseMusicPart)
FOX_TYPE(fox::services::audio::MenuSceneMusicPart)
FOX_TYPE(fox::services::audio::PlayMusicPartSignal)

// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/scene-settings/EditorSceneSettings.h"

FOX_TYPE(fox::core::DirtDebugController)
FOX_TYPE(fox::core::TerrainDataBaking)
FOX_TYPE(fox::core::VisualEffectsSettings)

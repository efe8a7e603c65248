// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "core/scenes/AccountInfoServiceLoaded.h"
#include "core/scenes/ConnectionErrorSignal.h"
#include "core/scenes/FightSceneLoadingParameters.h"
#include "core/scenes/ForceCloseLoadingScreen.h"
#include "core/scenes/ILoadingScreenView.h"
#include "core/scenes/ISceneResourceLoadingService.h"
#include "core/scenes/LoadedSceneSignal.h"
#include "core/scenes/LoadingFinishedSignal.h"
#include "core/scenes/LoadingSceneLoadingParameters.h"
#include "core/scenes/LoadingScreenCheckSignal.h"
#include "core/scenes/LoadingScreenHideSignal.h"
#include "core/scenes/MatchmakingSceneLoadingParameters.h"
#include "core/scenes/MenuSceneLoadingParameters.h"
#include "core/scenes/PlayerIDContainerClickedSignal.h"
#include "core/scenes/SceneSceneObject.h"
#include "core/scenes/SceneSelectLoaded.h"
#include "core/scenes/ShowLoadingScreenSignal.h"
#include "core/scenes/StartLoadSceneSignal.h"
#include "core/scenes/UnloadedSceneSignal.h"
#include "runtime/Object.h"

// The list follows the includes above, one line for each header of this folder, so a new class
// without its own .cpp needs both an include and a line here. SceneTypeAccordingMap and
// UnitySceneLoadTask are absent because their own .cpp files end with the same macro. SceneObject
// comes from SceneSceneObject.h; the template SceneGameObject in that header has no line, as it
// uses FOX_INLINE_CLASS and builds its name at run time from its container type.
FOX_TYPE(fox::core::AccountInfoServiceLoaded)
FOX_TYPE(fox::core::ConnectionErrorSignal)
FOX_TYPE(fox::core::FightSceneLoadingParameters)
FOX_TYPE(fox::core::ForceCloseLoadingScreen)
FOX_TYPE(fox::core::ILoadingScreenView)
FOX_TYPE(fox::core::ISceneResourceLoadingService)
FOX_TYPE(fox::core::LoadedSceneSignal)
FOX_TYPE(fox::core::LoadingFinishedSignal)
FOX_TYPE(fox::core::LoadingSceneLoadingParameters)
FOX_TYPE(fox::core::LoadingScreenCheckSignal)
FOX_TYPE(fox::core::LoadingScreenHideSignal)
FOX_TYPE(fox::core::MatchmakingSceneLoadingParameters)
FOX_TYPE(fox::core::MenuSceneLoadingParameters)
FOX_TYPE(fox::core::PlayerIDContainerClickedSignal)
FOX_TYPE(fox::core::SceneObject)
FOX_TYPE(fox::core::SceneSelectLoaded)
FOX_TYPE(fox::core::ShowLoadingScreenSignal)
FOX_TYPE(fox::core::StartLoadSceneSignal)
FOX_TYPE(fox::core::UnloadedSceneSignal)

// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "menu/scene/CameraChangePositionSignal.h"
#include "menu/scene/CameraLookAtSignal.h"
#include "menu/scene/FirstExperienceSettings.h"
#include "menu/scene/ISceneResourcesConfig.h"
#include "menu/scene/MenuCameraMonoData.h"
#include "menu/scene/MenuCameraRigView.h"
#include "menu/scene/MenuCameraSettings.h"
#include "menu/scene/ProfileSignals.h"
#include "menu/scene/ProfileViews.h"
#include "runtime/Object.h"

// A class with its own .cpp, such as TenderContextService or UserProfileService, has its FOX_TYPE
// line at the end of that file, so it gets none here. The names are fully qualified because the
// lines stand outside the namespace, and they are kept in alphabetical order, which makes a
// missing or doubled entry easy to spot.
FOX_TYPE(fox::menu::AvatarButtonView)
FOX_TYPE(fox::menu::AvatarSelectItemView)
FOX_TYPE(fox::menu::AvatarSelectView)
FOX_TYPE(fox::menu::CameraChangePositionSignal)
FOX_TYPE(fox::menu::CameraLookAtSignal)
FOX_TYPE(fox::menu::ChangeNicknameSignal)
FOX_TYPE(fox::menu::FirstExperienceSettings)
FOX_TYPE(fox::menu::ISceneResourcesConfig)
FOX_TYPE(fox::menu::MenuCameraMonoData)
FOX_TYPE(fox::menu::MenuCameraRigView)
FOX_TYPE(fox::menu::MenuCameraSettings)
FOX_TYPE(fox::menu::OpenAvatarPanelSignal)
FOX_TYPE(fox::menu::OpenLeaguesPanelSignal)
FOX_TYPE(fox::menu::PlayerIDView)
FOX_TYPE(fox::menu::ResultNicknameSignal)

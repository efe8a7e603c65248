// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "rendering/camera-rig/InteractionInterfaces.h"
#include "rendering/camera-rig/Pickable.h"
#include "rendering/camera-rig/RigInputData.h"
#include "rendering/camera-rig/RigSettings.h"
#include "runtime/Object.h"

// Gives a FOX_TYPE line to each class and interface that the four included camera-rig headers
// declare with FOX_CLASS or FOX_INTERFACE; the enum in the settings has none. The lines are kept
// in alphabetical order, capitals before small letters.
FOX_TYPE(fox::rendering::camerarig::CameraInputData)
FOX_TYPE(fox::rendering::camerarig::HeadBobData)
FOX_TYPE(fox::rendering::camerarig::IHoverable)
FOX_TYPE(fox::rendering::camerarig::IInteractable)
FOX_TYPE(fox::rendering::camerarig::IPickable)
FOX_TYPE(fox::rendering::camerarig::InteractionInputData)
FOX_TYPE(fox::rendering::camerarig::MovementInputData)
FOX_TYPE(fox::rendering::camerarig::PerlinNoiseData)
FOX_TYPE(fox::rendering::camerarig::Pickable)
FOX_TYPE(fox::rendering::camerarig::PickableData)

// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "runtime/Object.h"

FOX_TYPE(fox::engine::AnimationClip)
FOX_TYPE(fox::engine::IAnimationEventReceiver)
FOX_TYPE(fox::engine::IAnimatorIKReceiver)
FOX_TYPE(fox::engine::StateMachineBehaviour)

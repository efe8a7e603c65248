// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/common/signals/InterpretedSignals.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::network::GunshotVfxSignal)
FOX_TYPE(fox::battle::network::ShootAnimatorSignal)
FOX_TYPE(fox::battle::network::MeleeVfxSignal)
FOX_TYPE(fox::battle::network::GrenadeHitVfxSignal)

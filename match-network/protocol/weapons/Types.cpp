// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "match-network/protocol/weapons/CalculateRecoilSignal.h"
#include "match-network/protocol/weapons/DropGlowSignal.h"
#include "match-network/protocol/weapons/DropHeatSignal.h"
#include "match-network/protocol/weapons/ItemActivationIntentSignal.h"
#include "match-network/protocol/weapons/MeleeAttackInputSignal.h"
#include "match-network/protocol/weapons/ReloadWeaponRequestSignal.h"
#include "match-network/protocol/weapons/RequestToggleAimInputSignal.h"
#include "match-network/protocol/weapons/RequestToggleCrouchInputSignal.h"
#include "match-network/protocol/weapons/ShootAttemptSignal.h"
#include "match-network/protocol/weapons/ShowMeleeViewSignal.h"
#include "runtime/Object.h"

// Pairs with the FOX_CLASS declaration in each signal header, one line per class, written at
// global scope with the fully qualified name. A new header-only signal in this folder needs both
// its include above and its line here. A class that gains a .cpp of its own takes its line along,
// the way GameQueryService.cpp ends with the lines for its two classes.
FOX_TYPE(fox::matchnet::protocol::CalculateRecoilSignal)
FOX_TYPE(fox::matchnet::protocol::DropGlowSignal)
FOX_TYPE(fox::matchnet::protocol::DropHeatSignal)
FOX_TYPE(fox::matchnet::protocol::ItemActivationIntentSignal)
FOX_TYPE(fox::matchnet::protocol::MeleeAttackInputSignal)
FOX_TYPE(fox::matchnet::protocol::ReloadWeaponRequestSignal)
FOX_TYPE(fox::matchnet::protocol::RequestToggleAimInputSignal)
FOX_TYPE(fox::matchnet::protocol::RequestToggleCrouchInputSignal)
FOX_TYPE(fox::matchnet::protocol::ShootAttemptSignal)
FOX_TYPE(fox::matchnet::protocol::ShowMeleeViewSignal)

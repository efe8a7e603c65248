#include "battle/interactables/InteractableSignals.h"

FOX_TYPE(fox::battle::InteractableObjectActivatedSignal)
FOX_TYPE(fox::battle::ResetRangeSignal)

/*
 * Holds the type entries of the two interactable signals.
 */
#include "battle/common/signals/InteractableSignals.h"

FOX_TYPE(fox::battle::InteractableObjectActivatedSignal)
FOX_TYPE(fox::battle::ResetRangeSignal)

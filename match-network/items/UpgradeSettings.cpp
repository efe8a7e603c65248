/*
 * Holds the FOX_TYPE line that pairs with FOX_CLASS in the header.
 */
#include "match-network/items/UpgradeSettings.h"

FOX_TYPE(fox::matchnet::UpgradeSettings)

/*
 * Expands FOX_TYPE for LensFlare, whose accessors are inline in its header.
 */
#include "engine/render/LensFlare.h"

FOX_TYPE(fox::engine::LensFlare)

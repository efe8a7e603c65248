/*
 * Expands FOX_TYPE for Light, whose accessors are inline in its header.
 */
#include "engine/render/Light.h"

FOX_TYPE(fox::engine::Light)

/*
 * Holds only the FOX_TYPE line; the trail renderer's methods are inline.
 */
#include "engine/render/TrailRenderer.h"

FOX_TYPE(fox::engine::TrailRenderer)

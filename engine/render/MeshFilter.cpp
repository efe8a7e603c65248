/*
 * Expands FOX_TYPE for MeshFilter, which holds its mesh by value.
 */
#include "engine/render/MeshFilter.h"

FOX_TYPE(fox::engine::MeshFilter)

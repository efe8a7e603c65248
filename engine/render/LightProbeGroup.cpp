/*
 * Expands FOX_TYPE for LightProbeGroup, whose accessors are inline in its header.
 */
#include "engine/render/LightProbeGroup.h"

FOX_TYPE(fox::engine::LightProbeGroup)

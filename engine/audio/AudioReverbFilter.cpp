/*
 * Supplies the FOX_TYPE entry for a component that is settings alone.
 */
#include "engine/audio/AudioReverbFilter.h"

FOX_TYPE(fox::engine::AudioReverbFilter)

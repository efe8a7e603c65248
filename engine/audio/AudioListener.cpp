/*
 * Applies FOX_TYPE to AudioListener, which has no other out-of-line code.
 */
#include "engine/audio/AudioListener.h"

FOX_TYPE(fox::engine::AudioListener)

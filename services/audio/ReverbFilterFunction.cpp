/*
 * Ignores the curve's ratio, so distance never alters the reverb filter.
 */
#include "services/audio/ReverbFilterFunction.h"

namespace fox::services::audio {

void ReverbFilterFunction::OnUpdate(float, engine::AudioReverbFilter&) {}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::ReverbFilterFunction)

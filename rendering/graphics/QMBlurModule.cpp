/*
 * Picks the strength for the current pass index and hands the first source to the inner blur,
 * which InitMaterial must have made beforehand.
 */
#include "rendering/graphics/QMBlurModule.h"

namespace fox::rendering {

void QMBlurModule::OnProcessImage(engine::RenderTexture* destination,
                                  const std::vector<engine::RenderTexture*>& sources) {
    _BlurModule->Intensity = PassIndex != 0 ? IntensityPass1 : IntensityPass0;
    _BlurModule->ProcessImage(destination, {sources.empty() ? nullptr : sources[0]});
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::QMBlurModule)

/*
 * Hands one start-up call on to five shader classes, each of which registers its own passes;
 * nothing is kept here, so another shader needs its own line.
 */
#include "rendering/shaders/PostProcessShaders.h"

#include "rendering/shaders/BloomShader.h"
#include "rendering/shaders/ColorCorrectionShader.h"
#include "rendering/shaders/GaussianBlurShader.h"
#include "rendering/shaders/QMBloomShader.h"
#include "rendering/shaders/QMOcclusionShader.h"

namespace fox::rendering {

void PostProcessShaders::Register() {
    GaussianBlurShader::Register();
    QMBloomShader::Register();
    BloomShader::Register();
    ColorCorrectionShader::Register();
    QMOcclusionShader::Register();
}

}  // namespace fox::rendering

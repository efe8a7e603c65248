/*
 * Photographs a list of models one by one through the main camera and saves each picture as a PNG
 * in the persistent data folder. Start launches a coroutine that shows a single model, waits, then
 * renders, reads back and writes the image. Files are named after the models, so models that share
 * a name overwrite each other's picture.
 */
#include "core/components/SaveItemIconToPNG.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "runtime/Format.h"

namespace fox::core {

void SaveItemIconToPNG::Start() {
    StartCoroutine(SaveAll());
}

engine::Coroutine SaveItemIconToPNG::SaveAll() {
    for (std::size_t i = 0; i < _models.size(); ++i) {
        HideAllModels();
        if (_models[i]) _models[i]->SetActive(true);
        // Suspends between showing the model and rendering it, so the picture is not taken in the
        // same step as the activation.
        co_await nullptr;
        const std::string name = _models[i] ? _models[i]->name() : std::string();
        MakeSquarePngFromOurVirtualThingy(_width, _height, name);
    }
}

void SaveItemIconToPNG::HideAllModels() {
    for (const auto& model : _models) {
        if (model) model->SetActive(false);
    }
}

std::string SaveItemIconToPNG::OurTempSquareImageLocation(std::string_view modelName) {
    return engine::Application::Current().persistentDataPath() +
           rt::Format("/{0}.png", std::string(modelName));
}

void SaveItemIconToPNG::MakeSquarePngFromOurVirtualThingy(int w, int h, std::string_view modelName) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) throw std::runtime_error("SaveItemIconToPNG: no main camera");
    auto target = std::make_shared<engine::RenderTexture>(w, h, 24);
    camera->set_targetTexture(target.get());
    camera->Render();
    // ReadPixels copies from the active render texture, so the target must be active before the
    // read.
    engine::RenderTexture::set_active(target.get());
    engine::Texture2D image(w, h, engine::TextureFormat::ARGB32, false);
    image.ReadPixels(engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), 0, 0);
    engine::RenderTexture::set_active(nullptr);
    // The camera was handed a raw pointer, so it is detached before the target goes out of scope.
    camera->set_targetTexture(nullptr);
    const std::vector<std::uint8_t> png = image.EncodeToPNG();
    const std::string path = OurTempSquareImageLocation(modelName);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A file that could not be opened is caught here too, because writing to an unopened stream
    // fails.
    if (!out) throw std::runtime_error("Can't write " + path);
}

}  // namespace fox::core

FOX_TYPE(fox::core::SaveItemIconToPNG)

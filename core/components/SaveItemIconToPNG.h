#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// A content tool: shows each model in turn, renders it through the main camera and saves the
// picture as "<persistent data folder>/<model name>.png". The last model stays visible.
class SaveItemIconToPNG final : public engine::MonoBehaviour {
    FOX_CLASS(SaveItemIconToPNG, "CorvidLib.Utils.SaveItemIconToPNG", engine::MonoBehaviour)
public:
    std::vector<engine::Ref<engine::GameObject>> _models;
    int _width = 512;
    int _height = 400;

    void Start() override;

    // Renders the main camera into a w x h target and writes it as PNG; a failed write throws.
    void MakeSquarePngFromOurVirtualThingy(int w, int h, std::string_view modelName);
    void HideAllModels();
    static std::string OurTempSquareImageLocation(std::string_view modelName);

private:
    engine::Coroutine SaveAll();
};

}  // namespace fox::core

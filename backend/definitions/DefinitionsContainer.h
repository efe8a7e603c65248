#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/resources/ScriptableObject.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/definitions/LocalizationDefContainer.h"

namespace fox::backend {

// The packaged game definitions and localization table: a data asset ("Definitions/DefinitionsContainer")
// that names the resource folders holding the pages, which are read when the asset loads. A page
// that cannot be read makes the whole asset unreadable rather than half-filled.
class DefinitionsContainer : public engine::ScriptableObject {
    FOX_CLASS(DefinitionsContainer, "DefinitionsContainer", engine::ScriptableObject)
public:
    static constexpr const char* kDefaultFolder = "definitions";

    const std::shared_ptr<shared::Definitions>& Defs() const { return _Definitions; }
    const std::shared_ptr<shared::LocalizationDefContainer>& LocalizationDefContainer() const {
        return _localizationDefContainer;
    }

    // Folders under the resources root, from "DefinitionsFolder" and "LocalizationFolder".
    void ReadJson(const nlohmann::json& data) override;
    // Reads both containers' pages from folders under `root`; std::runtime_error naming the refused
    // pages when one cannot be read.
    void LoadPages(const std::filesystem::path& root, const std::string& definitionsFolder,
                   const std::string& localizationFolder);

    // Definitions this process has read from `folder` already (foxglove's embedded back-end peer
    // reads the same content): from now on an asset whose definitions folder is that folder takes
    // copies of their records instead of reading the pages again. A copy is taken at once, so the
    // caller's set may go on serving on other threads. Null forgets them. Main thread only.
    static void UseParsed(const std::filesystem::path& folder, const shared::Definitions* parsed);

private:
    std::shared_ptr<shared::Definitions> _Definitions = std::make_shared<shared::Definitions>();
    std::shared_ptr<shared::LocalizationDefContainer> _localizationDefContainer =
        std::make_shared<shared::LocalizationDefContainer>();
};

}  // namespace fox::backend

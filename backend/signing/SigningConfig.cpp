/*
 * Takes the key from the asset's JSON through SigningConfigFile's reader and leaves the final
 * choice of key to MessageCoder::Configure.
 */
#include "backend/signing/SigningConfig.h"

#include "backend/signing/SigningConfigFile.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"

namespace fox::backend {

void SigningConfig::ReadJson(const nlohmann::json& data) {
    AuthKey = SigningConfigFile::ReadAuthKey(data);
}

MessageCoder::KeySource SigningConfig::Apply() {
    rt::Nullable<std::string> configured;
    // Without an engine or the asset, configured stays null, so only the environment or the
    // default can supply the key.
    if (engine::Engine::Current() != nullptr) {
        if (auto* config = engine::Resources::Load<SigningConfig>(ResourcePath)) configured = config->AuthKey;
    }
    return MessageCoder::Configure(configured);
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::SigningConfig)

#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "backend/signing/MessageCoder.h"
#include "engine/resources/ScriptableObject.h"
#include "runtime/Nullable.h"

namespace fox::backend {

// The data asset "Config/SigningConfig" that a deployment may ship to set the signing key
// ({"AuthKey": "<32 hexadecimal digits>"}); FOXGLOVE_AUTH_KEY still wins over it.
class SigningConfig : public engine::ScriptableObject {
    FOX_CLASS(SigningConfig, "Foxglove.Backend.SigningConfig", engine::ScriptableObject)
public:
    static constexpr const char* ResourcePath = "Config/SigningConfig";

    rt::Nullable<std::string> AuthKey;

    void ReadJson(const nlohmann::json& data) override;

    // Loads the asset from the current engine's resources (when there is one) and puts the key it
    // chooses in force (MessageCoder::Configure). A program without an engine reads the asset's file
    // with SigningConfigFile.
    static MessageCoder::KeySource Apply();
};

}  // namespace fox::backend

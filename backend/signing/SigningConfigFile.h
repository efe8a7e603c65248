#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "backend/signing/MessageCoder.h"
#include "runtime/Nullable.h"

namespace fox::backend {

// The signing-key asset "Config/SigningConfig" ({"AuthKey": "<32 hexadecimal digits>"}) as a program
// without an engine reads it: from its file. SigningConfig, the engine's asset, reads its key here too.
struct SigningConfigFile {
    // The asset's key, null when it has none; std::invalid_argument when it is not a text.
    static rt::Nullable<std::string> ReadAuthKey(const nlohmann::json& data);
    // Puts in force the key MessageCoder::Configure chooses with the file's key (a missing file is no
    // asset); std::invalid_argument, naming the file but not its key, when it cannot be read.
    static MessageCoder::KeySource Apply(const std::string& path);
};

}  // namespace fox::backend

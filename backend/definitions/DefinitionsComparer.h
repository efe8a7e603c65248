#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/requests/IRequestQueue.h"
#include "shared-logic/definitions/IGameDefinitions.h"

namespace fox::backend {

// A developer check: asks the back-end for its definitions and reports, page by page, where the
// client's differ.
class DefinitionsComparer {
public:
    // Sends "DefsRequest" and compares the reply with `clientDefinitions`; without client
    // definitions it logs how to register them and sends nothing.
    static std::shared_ptr<RequestQueueItem> RequestServerDefs(
        IRequestQueue& queue, const std::shared_ptr<shared::IGameDefinitions>& clientDefinitions);
    // Builds a fresh definitions object of the client's kind from the back-end's set (plain encoding)
    // and logs an error for every page-backed field whose content differs. Returns those fields.
    static std::vector<std::string> CompareWithServer(const shared::IGameDefinitions& clientDefinitions,
                                                      const rt::Bytes& serverDefsData);
    // A hook for showing two texts side by side; does nothing here.
    static void CompareStringsInMergeTool(std::string_view prefix, std::string_view serverText,
                                          std::string_view clientText);
};

}  // namespace fox::backend

/*
 * Fetches the server's definitions and finds the pages on which the client's differ.
 * RequestServerDefs queues the request, and its reply handler passes the raw bytes to
 * CompareWithServer, which can also be called directly. That method unpacks them into a new object
 * of the client's own type and compares the two page by page as JSON text. The reply handler drops
 * the returned names, so on that path the differences show only in the error log.
 */
#include "backend/definitions/DefinitionsComparer.h"

#include <stdexcept>

#include "backend/definitions/DefinitionsUtils.h"
#include "backend/records/DefsData.h"
#include "backend/records/DefsRequest.h"
#include "core/logging/ConsoleLog.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Format.h"
#include "shared-logic/definitions/DefinitionsPages.h"

namespace fox::backend {

std::shared_ptr<RequestQueueItem> DefinitionsComparer::RequestServerDefs(
    IRequestQueue& queue, const std::shared_ptr<shared::IGameDefinitions>& clientDefinitions) {
    // Without client definitions nothing is sent and the caller gets null instead of a queue item.
    if (!clientDefinitions) {
        core::ConsoleLog::LogError(
            "Please register IGameDefinitions in ContainerHolder.Container. Use something like that: "
            "container.RegisterCustom<IGameDefinitions>(() => "
            "container.Resolve<DefinitionsContainer>().Defs);");
        return nullptr;
    }
    auto header = std::make_shared<S::Request>();
    header->DefsRequest = std::make_shared<S::DefsRequest>();
    // The handler holds its own shared pointer, which keeps the client definitions alive until the
    // reply arrives.
    return queue.SendRequest(
        "DefsRequest", header,
        [clientDefinitions](const std::shared_ptr<S::Response>&,
                            const std::shared_ptr<S::DataCollection>& data) {
            if (!data || data->Data.IsNull()) throw std::runtime_error("the reply holds no definitions");
            CompareWithServer(*clientDefinitions, *data->Data);
        },
        nullptr, nullptr, false);
}

std::vector<std::string> DefinitionsComparer::CompareWithServer(
    const shared::IGameDefinitions& clientDefinitions, const rt::Bytes& serverDefsData) {
    const auto* client = dynamic_cast<const shared::DefinitionsPages*>(&clientDefinitions);
    if (client == nullptr) throw std::invalid_argument("the client definitions have no pages");
    auto set = platform::MessagePackSerializer::Deserialize<S::DefsData>(serverDefsData);
    if (!set) throw std::runtime_error("the reply holds no definitions");
    // Creating the client's runtime type gives both sides the same fields, so index i means the
    // same page in each. The server's data goes into this new object and the client's stays
    // unchanged.
    auto fresh = std::dynamic_pointer_cast<shared::DefinitionsPages>(client->GetType().CreateInstance());
    if (!fresh) throw std::runtime_error("the client definitions' kind cannot be created");
    DefinitionsUtils::UpdateDefinitions(*set, *fresh);

    std::vector<std::string> different;
    const auto fields = client->Fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        // Map fields are left out, so a difference in one is neither logged nor returned.
        if (fields[i].IsMap) continue;
        const std::string mine = client->PageJson(i);
        const std::string theirs = fresh->PageJson(i);
        if (mine == theirs) continue;
        CompareStringsInMergeTool(fields[i].FieldName, theirs, mine);
        core::ConsoleLog::LogError(rt::Format("Definitions '{0}' are different on client and server",
                                              std::string(fields[i].FieldName)));
        different.emplace_back(fields[i].FieldName);
    }
    return different;
}

void DefinitionsComparer::CompareStringsInMergeTool(std::string_view, std::string_view, std::string_view) {}

}  // namespace fox::backend

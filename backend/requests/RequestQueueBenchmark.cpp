#include "backend/requests/RequestQueueBenchmark.h"

#include "backend/requests/PlayerPrefKeys.h"
#include "backend/signing/MessageCoder.h"
#include "core/di/ContainerExtensions.h"
#include "core/di/ContainerHolder.h"
#include "core/frame/UpdateProvider.h"
#include "core/logging/ConsoleLog.h"
#include "engine/settings/AtomicFile.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Format.h"

namespace fox::backend {
namespace {

using platform::MessagePackSerializer;

}  // namespace

std::string RequestQueueBenchmark::MethodOf(const S::Request& header) {
    if (header.InitRequest) return "InitRequest";
    if (header.ProcessCommandsBatchRequest) return "ProcessCommandsBatchRequest";
    if (header.DefsRequest) return "DefsRequest";
    if (header.SyncTime) return "SyncTime";
    if (header.SetFacebookIdRequest) return "SetFacebookId";
    if (header.GetProfileByFacebookIdRequest) return "GetProfileByFacebookId";
    if (header.GetServerMessagesInbox) return "GetServerInbox";
    if (header.UsePromo) return "Promo";
    return {};
}

std::shared_ptr<S::BenchmarkRequest> RequestQueueBenchmark::ReadRequestsLog() {
    std::string bytes;
    std::string error;
    if (engine::AtomicFile::Read(RequestsLogPath(), RequestQueue::MaxRequestsLogBytes, bytes, &error) !=
        engine::AtomicFile::ReadStatus::Ok) {
        return std::make_shared<S::BenchmarkRequest>();
    }
    try {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        auto log = MessagePackSerializer::Deserialize<S::BenchmarkRequest>(std::span(data, bytes.size()));
        if (log) return log;
    } catch (const std::exception& e) {
        core::ConsoleLog::LogWarning(std::string("The requests log cannot be read: ") + e.what());
    }
    return std::make_shared<S::BenchmarkRequest>();
}

void RequestQueueBenchmark::Start() {
    auto previous = core::ContainerHolder::Container();
    auto container = std::make_shared<core::Container>();
    container->RegisterSingleton<RequestQueue>();
    core::ContainerExtensions::RegisterUnitySingleton<core::UpdateProvider>(*container);
    // The queue needs the back-end's address, which only the configuration knows.
    if (auto config = previous->Resolve<Config>()) container->RegisterInstance<Config>(config);
    core::ContainerHolder::SetContainer(container);
    container->BuildUp(*this);
    _startTimestamp = engine::Time::realtimeSinceStartupAsDouble();
    if (!_allRequests) _allRequests = ReadRequestsLog();
    if (!_requestQueue) {
        core::ConsoleLog::LogError("RequestQueueBenchmark: no request queue");
        return;
    }
    // A reply with an error code goes to the queue's failure handlers, not to the item's callback;
    // the item being answered is then the head of the sequential list.
    failed_ = _requestQueue->OnFailed().Subscribe([this](const std::shared_ptr<S::Response>& response,
                                                         const std::exception&) { OnFailedReply(response); });
    RunPass();
}

void RequestQueueBenchmark::RunPass() {
    engine::PlayerPrefs::Current().SetInt(PlayerPrefKeys::PlayerIdKey, -1);
    // The queue keeps the player in the save storage: forgetting it there makes the login a new player.
    _requestQueue->PlayerId(rt::Guid::Empty());
    auto header = std::make_shared<S::Request>();
    header->InitRequest = std::make_shared<S::InitRequest>();
    _requestQueue->SendRequest(
        "InitRequest", header,
        [this, alive = engine::Ref<RequestQueueBenchmark>(this)](const std::shared_ptr<S::Response>& response,
                                                                 const std::shared_ptr<S::DataCollection>&) {
            if (alive) OnInit(response);
        },
        nullptr, nullptr, false);
}

void RequestQueueBenchmark::OnInit(const std::shared_ptr<S::Response>& response) {
    const auto& bodies = _allRequests->SerializedRequest;
    const size_t count = bodies.IsNull() ? 0 : bodies->size();
    _totalRequestCount += static_cast<std::int32_t>(count);

    // Bodies that cannot be replayed are left out; the pass ends with the last one queued.
    std::vector<std::pair<std::string, rt::Bytes>> replay;
    for (size_t i = 0; i < count; ++i) {
        const auto& body = (*bodies)[i];
        if (body.IsNull()) continue;
        try {
            const rt::Bytes data = MessageCoder::GetData(*body);
            auto collection = MessagePackSerializer::Deserialize<S::DataCollection>(data);
            if (!collection || collection->Request.IsNull()) throw std::runtime_error("no request header");
            auto header = MessagePackSerializer::Deserialize<S::Request>(*collection->Request);
            if (!header) throw std::runtime_error("no request header");
            std::string method = MethodOf(*header);
            if (method.empty()) throw std::runtime_error("unknown request kind");
            header->UserId = response->PlayerId;
            auto replayed = std::make_shared<S::DataCollection>();
            replayed->Request = MessagePackSerializer::Serialize(header);
            replayed->Data = collection->Data;
            replayed->State = collection->State;
            replay.emplace_back(std::move(method),
                                MessageCoder::AddSignature(MessagePackSerializer::Serialize(replayed)));
        } catch (const std::exception& e) {
            core::ConsoleLog::LogWarning(
                rt::Format("Recorded request {0} skipped: {1}", static_cast<int>(i), std::string(e.what())));
        }
    }
    for (size_t i = 0; i < replay.size(); ++i) {
        const bool last = i + 1 == replay.size();
        auto item = _requestQueue->SendRequestSerialized(
            std::move(replay[i].second), replay[i].first,
            [this, last, alive = engine::Ref<RequestQueueBenchmark>(this)](
                const std::shared_ptr<S::Response>& reply, const std::shared_ptr<S::DataCollection>&) {
                if (alive) OnReplayed(reply, last);
            });
        _replaying[item.get()] = last;
    }
}

void RequestQueueBenchmark::OnDestroy() {
    failed_.Reset();
}

void RequestQueueBenchmark::OnFailedReply(const std::shared_ptr<S::Response>& response) {
    const auto& queued = _requestQueue->SequentialRequests();
    if (queued.empty()) return;
    const auto it = _replaying.find(queued.front().get());
    if (it == _replaying.end()) return;
    OnReplayed(response, it->second);
}

void RequestQueueBenchmark::OnReplayed(const std::shared_ptr<S::Response>& response, bool last) {
    const auto& queued = _requestQueue->SequentialRequests();
    if (!queued.empty()) _replaying.erase(queued.front().get());
    if (response->ResponseCode != S::ResponseCode::OK) {
        core::ConsoleLog::LogWarning(RequestQueue::ResponseCodeName(response->ResponseCode));
    }
    if (!last) return;
    ++_currentPass;
    if (_currentPass < _passes) {
        RunPass();
        return;
    }
    core::ConsoleLog::Log("Total requests: " + std::to_string(_totalRequestCount));
    core::ConsoleLog::Log("Spent time: " +
                          rt::Format("{0}", engine::Time::realtimeSinceStartupAsDouble() - _startTimestamp));
    _finished = true;
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::RequestQueueBenchmark)

/*
 * Plays a client against a BackendPeer in the same process, to check that both reach the same
 * state. Run executes a command in the session's own engine and queues it if that succeeds; Signal
 * and Paid end in Run. Sync sends the queue as one batch with the engine's state hash and
 * serialized state. The engine starts from the profile the login returned, and both sides use the
 * same definitions folder, as their results could differ otherwise.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cmake/TestPaths.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/Charges.h"
#include "peers/tests/backend/PlainClient.h"
#include "runtime/DateTime.h"
#include "runtime/TimeSpan.h"
#include "shared-logic/base/CommandBatch.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/definitions/DefinitionsLoader.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"

namespace fox::peers::testing {

inline const std::filesystem::path kReplayDefinitions =
    std::filesystem::path(FOX_SOURCE_DIR) / "content" / "definitions";

// A player's session as the client plays it against the peer: its own engine, failed commands
// dropped with their serials given back, every batch sent with the client's hash.
class ReplaySession {
public:
    // Definitions are loaded before the engine is built on them, and the peer is started before
    // the client logs in. Pass false for developerMode to have the peer refuse grants that nothing
    // backs.
    explicit ReplaySession(bool developerMode = true) {
        shared::DefinitionsLoader::LoadFolder(*defs_, kReplayDefinitions);
        options_.dataDir = dir_;
        options_.definitionsDir = kReplayDefinitions;
        options_.developerMode = developerMode;
        peer_ = std::make_unique<BackendPeer>(options_);
        peer_->Start();
        client_ = std::make_unique<PlainClient>(peer_->port());
        auto login = client_->Login();
        engine_ = std::make_unique<shared::SharedLogicCore>(
            shared::Serializer::Deserialize<S::UserProfile>(*login.data), defs_);
    }
    // The client goes before the peer it talks to, and the folder goes last because it holds the
    // peer's data. The error_code overload keeps a failed removal from throwing out of the
    // destructor.
    ~ReplaySession() {
        client_.reset();
        peer_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // False means the engine threw: the command is not queued, and the next one takes the same
    // serial number.
    template <class R>
    bool Run(const std::shared_ptr<R>& record) {
        auto envelope = std::make_shared<S::CommandContainer>();
        envelope->CommandId = shared::CommandCode::CodeByName(rt::TypeOf<R>().Name());
        envelope->CommandData = shared::Serializer::Serialize(record);
        auto command = std::make_shared<shared::Command>();
        command->SerialNumber = engine_->CommandSerialNumber() + 1;
        // The clock is made up and moves 37.123 seconds per attempt, failed ones included, so
        // timestamps rise strictly and repeat from run to run. Starting at 10:00:00, the first
        // command is stamped 10:00:37.123.
        ticks_ += 37 * rt::TimeSpan::TicksPerSecond + 123 * rt::TimeSpan::TicksPerMillisecond;
        command->Timestamp = ticks_;
        command->SerializedCommandData = shared::Serializer::Serialize(envelope);
        // Kept so that a command that throws midway cannot leave a gap in the batch's serials.
        const std::int32_t serial = engine_->CommandSerialNumber();
        try {
            engine_->Process(*command);
        } catch (const std::exception&) {
            engine_->CommandSerialNumber(serial);
            return false;
        }
        // Invoked before the next command and before Sync takes its hash, so whatever it changes
        // is part of the state sent.
        engine_->OnExecuteScheduled().Invoke();
        pending_.push_back(command);
        return true;
    }
    bool Signal(std::shared_ptr<shared::ISharedLogicSignal> signal) {
        auto record = std::make_shared<S::SignalsRouterModule_ProcessSignal>();
        record->signal = std::move(signal);
        return Run(record);
    }
    // A paid action with its charge after it, as the arsenal sends them.
    bool Paid(std::shared_ptr<shared::ISharedLogicSignal> signal) {
        // Priced before the signal runs, since the action may change what its price depends on.
        const auto price = ChargeEvidence::PriceOf(*signal, *engine_);
        // A dropped action returns before any charge is queued. With no price the action stands
        // alone; a cost of 50 becomes a count change of -50. If just the charge is dropped, the
        // result is false though the action stays queued.
        if (!Signal(std::move(signal))) return false;
        return !price || Signal(std::make_shared<shared::ChangeItemCountSharedLogicSignal>(price->currency,
                                                                                           -price->cost));
    }

    // Sends what is pending; the peer's answer code and its debug text.
    std::pair<S::ResponseCode, std::string> Sync() {
        auto batch = std::make_shared<shared::CommandBatch>();
        *batch->commandsList = pending_;
        // Taken after all pending commands have run, so it describes the state the peer must reach
        // by replaying them.
        batch->controlHash = engine_->GetStateControlHash();
        // Built with the peer's rules and definitions, as a client of its content is.
        batch->SharedLogicCrc = options_.sharedLogicCrc;
        batch->DefinitionsVersion = static_cast<std::uint32_t>(options_.definitionsVersion);
        auto header = std::make_shared<S::Request>();
        header->ProcessCommandsBatchRequest = std::make_shared<S::ProcessCommandsBatchRequest>();
        header->ProcessCommandsBatchRequest->hashCode = batch->controlHash;
        header->ProcessCommandsBatchRequest->CommandCount = static_cast<std::int32_t>(pending_.size());
        auto reply = client_->Post("ProcessCommandsBatchRequest", header,
                                   shared::Serializer::Serialize(batch), engine_->SerializedState());
        // Cleared whatever the answer, so a refused batch is not sent again. The engine is not
        // reset and keeps the effects of its commands.
        pending_.clear();
        return {reply.response->ResponseCode, reply.response->DebugInfo.ValueOr("")};
    }

    std::shared_ptr<shared::protocol::Item> Item(const std::string& id) {
        auto& items = engine_->GetModule<shared::InventoryModule>()->Inventory()->ItemsMap;
        auto it = items.find(id);
        return it == items.end() ? nullptr : it->second;
    }
    // An item the inventory lacks gives id -1, so a signal can still be built for it.
    std::shared_ptr<shared::protocol::IdIntData> IdOf(const std::string& id) {
        auto item = Item(id);
        return std::make_shared<shared::protocol::IdIntData>(item ? item->Id()->Id : -1);
    }
    shared::SharedLogicCore& Engine() { return *engine_; }
    BackendPeer& Peer() { return *peer_; }
    PlainClient& Client() { return *client_; }
    // Reads exactly 16 bytes through the client's playerId, which the constructor's login has to
    // have set.
    rt::Guid Player() const {
        return rt::Guid::FromByteArray(std::span<const std::uint8_t, 16>(client_->playerId->data(), 16));
    }

private:
    // The Guid gives each session a data folder of its own, so sessions cannot see each other's
    // profiles.
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("fox-replay-" + rt::Guid::NewGuid().ToString());
    std::shared_ptr<shared::Definitions> defs_ = std::make_shared<shared::Definitions>();
    BackendPeer::Options options_;
    std::unique_ptr<BackendPeer> peer_;
    std::unique_ptr<PlainClient> client_;
    std::unique_ptr<shared::SharedLogicCore> engine_;
    std::vector<std::shared_ptr<shared::Command>> pending_;
    std::int64_t ticks_ = rt::DateTime(2026, 5, 4, 10, 0, 0).Ticks();
};

}  // namespace fox::peers::testing

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "backend/records/DataCollection.h"
#include "backend/records/Response.h"
#include "backend/requests/IRequestQueue.h"
#include "core/contexts/CoreContextService.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/core/Ref.h"
#include "runtime/Json.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "runtime/Type.h"

namespace fox::backend {

// Typed messages the back-end leaves in the player's inbox, handed to the features that subscribed to
// their record type. The inbox is asked for only while someone listens, one request at a time, each
// half a second after the previous answer. A mail record T is an rt::Object with a default constructor
// and `void ReadJson(const nlohmann::json&)`; its short type name is the message type it receives.
class BackendMailingService final : public core::CoreContextService {
    FOX_CLASS(BackendMailingService, "Nimbus.Mailing.BackendMailingService", core::CoreContextService)
    FOX_DEPENDENCIES(BackendMailingService, FOX_DEPENDENCY(_RequestQueue), FOX_DEPENDENCY(_EventProvider))
public:
    static constexpr float CheckRate = 0.5f;
    static constexpr const char* kInboxMethod = "GetServerInbox";

    using SubscriptionId = std::uint64_t;

    class IMailSubscribers {
    public:
        virtual ~IMailSubscribers() = default;
        virtual const rt::Type& RecordType() const = 0;
        virtual std::shared_ptr<rt::Object> ReadMail(const nlohmann::json& json) const = 0;
        virtual void HandleMailReceived(const std::shared_ptr<rt::Object>& mail) = 0;
        virtual bool Remove(SubscriptionId id) = 0;
        virtual int SubscribersCount() const = 0;
    };

    template <class T>
    class MailSubscribers final : public IMailSubscribers {
    public:
        using Callback = std::function<void(const std::shared_ptr<T>&)>;

        const rt::Type& RecordType() const override { return T::StaticType(); }
        std::shared_ptr<rt::Object> ReadMail(const nlohmann::json& json) const override {
            auto mail = std::make_shared<T>();
            mail->ReadJson(json);
            return mail;
        }
        void HandleMailReceived(const std::shared_ptr<rt::Object>& mail) override {
            auto typed = std::dynamic_pointer_cast<T>(mail);
            if (!typed) throw std::bad_cast();
            // A callback may unsubscribe itself or another: call the ones subscribed when the mail came.
            const auto callbacks = OnMailReceived;
            for (const auto& [id, callback] : callbacks) callback(typed);
        }
        bool Remove(SubscriptionId id) override {
            for (auto it = OnMailReceived.begin(); it != OnMailReceived.end(); ++it) {
                if (it->first != id) continue;
                OnMailReceived.erase(it);
                return true;
            }
            return false;
        }
        int SubscribersCount() const override { return static_cast<int>(OnMailReceived.size()); }

        std::vector<std::pair<SubscriptionId, Callback>> OnMailReceived;
    };

    BackendMailingService() = default;
    BackendMailingService(const BackendMailingService&) = delete;
    BackendMailingService& operator=(const BackendMailingService&) = delete;

    // Adds the callback for T's messages; a group of another type under T's short name is a
    // std::bad_cast. The id is what Unsubscribe takes.
    template <class T>
    SubscriptionId Subscribe(std::function<void(const std::shared_ptr<T>&)> callback) {
        const std::string& key = T::StaticType().Name();
        auto it = _MailSubscribers.find(key);
        if (it == _MailSubscribers.end()) {
            it = _MailSubscribers.emplace(key, std::make_unique<MailSubscribers<T>>()).first;
        } else if (&it->second->RecordType() != &T::StaticType()) {
            throw std::bad_cast();
        }
        const SubscriptionId id = ++next_id_;
        static_cast<MailSubscribers<T>&>(*it->second).OnMailReceived.emplace_back(id, std::move(callback));
        UpdatePolling();
        return id;
    }

    template <class T>
    void Unsubscribe(SubscriptionId id) {
        auto it = _MailSubscribers.find(T::StaticType().Name());
        if (it == _MailSubscribers.end()) return;
        if (&it->second->RecordType() != &T::StaticType()) return;
        it->second->Remove(id);
        if (it->second->SubscribersCount() == 0) _MailSubscribers.erase(it);
        UpdatePolling();
    }

    void Unload() override;

    bool Updating() const { return _Updating; }
    bool RequestInFlight() const { return in_flight_; }
    // The answer of an inbox request; public for the request queue's completion and for tests.
    void OnInboxResponse(const std::shared_ptr<S::Response>& response,
                         const std::shared_ptr<S::DataCollection>& data);

private:
    void UpdatePolling();
    void OnFrame();
    void CheckInbox();
    void OnRequestFailed();

    std::shared_ptr<IRequestQueue> _RequestQueue;
    engine::Ref<core::UnityEventProvider> _EventProvider;
    std::map<std::string, std::unique_ptr<IMailSubscribers>, std::less<>> _MailSubscribers;
    bool _Updating = false;
    float _TimerProgress = 0.0f;
    bool in_flight_ = false;
    SubscriptionId next_id_ = 0;
    // An answer may come after this service is gone; the completion checks it still lives.
    std::shared_ptr<BackendMailingService*> alive_ = std::make_shared<BackendMailingService*>(this);
    rt::ScopedSubscription frame_;
    rt::ScopedSubscription failed_;
};

}  // namespace fox::backend

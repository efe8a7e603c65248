/*
 * Stands in for the network sender in tests: nothing is transmitted, and the signals of successive
 * calls gather in one list that can be filtered by type.
 */
#pragma once

#include <memory>
#include <vector>

#include "match-network/connection/IMessageSender.h"

namespace fox::matchnet::testing {

// Keeps what battle code sends, with the flags it was sent with.
class RecordingMessageSender final : public rt::Object, public IMessageSender {
    FOX_INLINE_CLASS(RecordingMessageSender, "RecordingMessageSender", rt::Object, IMessageSender)
public:
    struct Sent {
        core::ObjectPtr signal;
        bool reliable;
        bool localSendBack;
    };
    void SendNetworkSignals(bool reliable, bool localSendBack, const std::vector<core::ObjectPtr>& data,
                            const rt::Type&) override {
        // One entry per signal: a call with three signals leaves three entries with equal flags,
        // an empty one leaves none.
        for (const auto& signal : data) sent.push_back({signal, reliable, localSendBack});
    }
    template <class T>
    std::vector<std::shared_ptr<T>> Of() const {
        std::vector<std::shared_ptr<T>> out;
        // Null signals and those of other types fail the cast; the rest keep their sending order.
        for (const Sent& s : sent)
            if (auto t = std::dynamic_pointer_cast<T>(s.signal)) out.push_back(t);
        return out;
    }

    std::vector<Sent> sent;
};

}  // namespace fox::matchnet::testing

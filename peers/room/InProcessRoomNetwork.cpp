/*
 * Carries packets between room clients and a RoomServer by plain calls, with no socket or thread.
 * A client's send enters the server at once, while what the server sends back lands in the link's
 * inbox and waits for that client's next Poll. links_ maps peer ids to their links: a link enters
 * it in Accept and leaves it in Close or Drop, whichever comes first. The server's time is read
 * from the network's clock, so its timers and latency move as the caller steps that clock.
 */
#include "peers/room/InProcessRoomNetwork.h"

#include <chrono>
#include <deque>
#include <utility>

#include "platform/room/IRoomLink.h"

namespace fox::peers::room {

using platform::room::LinkEvent;

template <class Work>
void InProcessRoomNetwork::InServer(Work work) {
    if (!measured_) {
        work();
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    work();
    serverSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class InProcessRoomLink final : public platform::room::IRoomLink {
public:
    InProcessRoomLink(InProcessRoomNetwork& network, std::uint32_t address)
        : network_(network), address_(address) {}
    ~InProcessRoomLink() override { Close(); }

    bool Open(const std::string&, std::int32_t) override {
        Close();
        open_ = true;
        return true;
    }
    void Close() override {
        if (peer_ != 0) {
            // The link goes first, so whatever the server sends to this peer while it handles the
            // disconnect finds no link.
            network_.links_.erase(peer_);
            network_.InServer([&] { network_.server_.Disconnected(peer_, network_.clock_()); });
        }
        peer_ = 0;
        open_ = false;
        inbox_.clear();
        queued_ = 0;
    }
    void Poll(std::vector<LinkEvent>& out) override {
        // The handshake happens here and not in Open, so success or refusal reaches the client as
        // an event of this same Poll.
        if (open_ && peer_ == 0) Accept();
        if (network_.tickedByClients_) network_.Tick();
        while (!inbox_.empty()) {
            queued_ -= inbox_.front().bytes.size();
            out.push_back(std::move(inbox_.front()));
            inbox_.pop_front();
        }
    }
    bool Send(std::int32_t channel, bool reliable, std::span<const std::uint8_t> bytes) override {
        if (peer_ == 0) return false;
        // A lost packet still returns true: as with a datagram, the sender is not told.
        if (!network_.Lost(reliable))
            network_.InServer(
                [&] { network_.server_.Receive(peer_, channel, reliable, bytes, network_.clock_()); });
        return true;
    }
    std::int32_t Mtu() const override { return 1200; }

    void Deliver(LinkEvent event) {
        queued_ += event.bytes.size();
        inbox_.push_back(std::move(event));
    }
    size_t Queued() const { return queued_; }
    // The inbox is kept, so packets sent before the drop are read before the Disconnected event.
    // With peer_ at 0, a later Close does not report the disconnect to the server a second time.
    void Dropped() {
        peer_ = 0;
        open_ = false;
        inbox_.push_back(LinkEvent{LinkEvent::Kind::Disconnected, 0, {}});
    }

private:
    void Accept() {
        // A silent server never completes the handshake.
        if (network_.server_.Faults().Silent) return;
        PeerId id = 0;
        network_.InServer([&] { id = network_.server_.Connect(network_.clock_(), address_); });
        if (id == 0) {
            open_ = false;
            inbox_.push_back(LinkEvent{LinkEvent::Kind::Disconnected, 0, {}});
            return;
        }
        peer_ = id;
        network_.links_[id] = this;
        inbox_.push_back(LinkEvent{LinkEvent::Kind::Connected, 0, {}});
    }

    InProcessRoomNetwork& network_;
    std::uint32_t address_ = 0;
    size_t queued_ = 0;
    bool open_ = false;
    PeerId peer_ = 0;
    std::deque<LinkEvent> inbox_;
};

// clock_ is declared before server_, so it is already set when it gives the server its start time.
InProcessRoomNetwork::InProcessRoomNetwork(platform::room::RoomClock clock, RoomServerSettings settings)
    : clock_(std::move(clock)), server_(settings, *this, clock_()) {}

InProcessRoomNetwork::~InProcessRoomNetwork() = default;

std::unique_ptr<platform::room::RoomClient> InProcessRoomNetwork::CreateClient(std::uint32_t address) {
    return std::make_unique<platform::room::RoomClient>(std::make_unique<InProcessRoomLink>(*this, address),
                                                        clock_);
}

size_t InProcessRoomNetwork::QueuedBytes(PeerId peer) const {
    auto it = links_.find(peer);
    return it == links_.end() ? 0 : it->second->Queued();
}

void InProcessRoomNetwork::Tick() {
    InServer([&] { server_.Tick(clock_()); });
}

bool InProcessRoomNetwork::Lost(bool reliable) {
    // A reliable packet is resent until it arrives; what it loses is time, which latency stands for.
    const std::int32_t loss = server_.Faults().LossPercentage;
    // The draw is one of 0 to 99: at a loss of 30, the values 0 to 29 lose the packet.
    return !reliable && loss > 0 && std::uniform_int_distribution<int>(0, 99)(random_) < loss;
}

void InProcessRoomNetwork::Send(PeerId peer, std::int32_t channel, bool reliable,
                                std::vector<std::uint8_t> bytes) {
    auto it = links_.find(peer);
    if (it == links_.end() || Lost(reliable)) return;
    it->second->Deliver(LinkEvent{LinkEvent::Kind::Packet, channel, std::move(bytes), reliable});
}

void InProcessRoomNetwork::Drop(PeerId peer) {
    auto it = links_.find(peer);
    if (it == links_.end()) return;
    InProcessRoomLink* link = it->second;
    links_.erase(it);
    link->Dropped();
}

}  // namespace fox::peers::room

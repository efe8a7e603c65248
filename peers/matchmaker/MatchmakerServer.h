#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "match-network/protocol/loadout/BotLoadout.h"
#include "match-network/protocol/loadout/ContentLoadout.h"
#include "match-network/protocol/matchmaker/MatchmakerMessageProcessor.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "peers/link/PeerSigningKey.h"
#include "runtime/Random.h"

namespace fox::peers::matchmaker {

namespace mm = matchnet::matchmaker;

struct MatchmakerServerSettings {
    std::int32_t PlayersPerMatch = 2;
    std::int32_t Teams = 2;
    // How long a match waits for players before bots fill it.
    std::chrono::milliseconds BotFillWait{std::chrono::seconds(10)};
    // Connections in all and from one address. A full cap makes room by closing the connection, of
    // that address or of any, that has waited the longest without registering; registered ones stay.
    std::int32_t MaxConnections = 64;
    std::int32_t MaxConnectionsPerAddress = 48;
    // How long a connection may take to register, whatever it sends meanwhile.
    std::chrono::milliseconds RegistrationTimeout{std::chrono::seconds(5)};
    // The JSON text a registration's request may take; lowered so that a match whose every entry is
    // that large still fits the frame limit.
    std::int32_t MaxRequestBytes = 64 * 1024;
    std::string Version = "1";
    // The mode a search for "Random" plays; unset, each new match picks one.
    std::optional<std::uint8_t> RandomMode;
    // The map a match plays when it is among the mode's maps every player lists; unset, a draw among
    // those maps.
    std::optional<std::uint8_t> PreferredMap;
    // The bots' units: built from the content's loadouts for a level drawn below the lowest player's and
    // signed with this key for the match host (link::BotUnitSignature). Without both the bots come
    // without units: the master phone builds them, and the host plays them with the definitions' defaults.
    std::shared_ptr<const matchnet::loadout::ContentLoadout> BotLoadouts;
    std::optional<link::PeerSigningKey> BotKey;
    // How far below the lowest player a bot's level is drawn, and how many variants of an item's levels
    // it draws among, as the phones have them.
    mm::MatchmakingSettings BotSettings;
};

// Misbehaviour on demand, for the client's failure paths.
enum class MatchmakerFault {
    None,
    RefuseConnections,  // accepted sockets are closed at once
    Silence,            // registrations get no answer at all
    Kick,               // a registration is answered with a kick, then the connection closes
    OversizeFrame,      // a registration is answered with a length prefix of 1,000,001
    NegativeFrame,      // ... with a length prefix of -1
    CloseMidSearch,     // the connection closes after the first status
};

// The development matchmaker on a loopback TCP port: groups registered players by game mode, map
// and test mode, fills the teams (with bots after the wait or when full), chooses the map among the
// mode's maps that every player lists as ready (the mode's app map when none is), asks the first
// player to host and the rest to join. It refuses a registration of a game mode the content has no map for,
// of a client id already searching, or larger than a match entry may be. Messages are decided under
// its lock and written after it, in order and without blocking: a client that does not read is
// dropped by its stream and holds up nobody.
class MatchmakerServer {
public:
    static std::unique_ptr<MatchmakerServer> Start(std::uint16_t port, MatchmakerServerSettings settings,
                                                   std::string& error,
                                                   mm::MatchmakerClock clock = mm::SteadyMatchmakerClock());
    ~MatchmakerServer();
    MatchmakerServer(const MatchmakerServer&) = delete;
    MatchmakerServer& operator=(const MatchmakerServer&) = delete;

    std::uint16_t Port() const { return _port; }
    void SetFault(MatchmakerFault fault, mm::KickReason reason = mm::KickReason::Rebellion);
    // The mode later searches for "Random" play (unset: a draw per match).
    void SetRandomMode(std::optional<std::uint8_t> mode);
    // Fills the matches whose wait is over; the server's own ticker calls it too.
    void Tick();
    void Stop();

    // Registration messages received so far, answered or not.
    std::int32_t RegistrationsSeen() const { return _registrationsSeen.load(); }
    // The JSON text one registration's request may take with these settings.
    std::int32_t EntryLimit() const;
    // Open connections, for tests.
    std::int32_t Connections() const { return _connections.load(); }
    // Matches whose host accepted, for tests.
    std::vector<std::shared_ptr<mm::MatchmakerMatch>> StartedMatches() const;

private:
    struct Player {
        std::int64_t stream = 0;
        std::shared_ptr<mm::FGMatchmakerRequest> request;
        std::shared_ptr<mm::MatchmakerMatch> match;
    };
    using Key = std::tuple<std::uint8_t, std::uint8_t, bool>;  // game mode, map, test mode
    struct Pending {
        std::shared_ptr<mm::MatchmakerMatch> match;
        std::chrono::milliseconds created{};
    };
    // An accepted connection as the caps see it.
    struct Connection {
        std::string address;
        std::chrono::milliseconds opened{};
        bool registered = false;
        bool leaving = false;  // closed by the caps, its reader not yet ended
    };
    // A frame decided under _lock, to be written after it; a null frame closes the stream.
    struct Outgoing {
        std::int64_t stream = 0;
        std::shared_ptr<const mm::MatchmakerFrame> frame;
    };

    MatchmakerServer(int listener, std::uint16_t port, MatchmakerServerSettings settings,
                     mm::MatchmakerClock clock);
    void AcceptLoop();
    void TickLoop();
    mm::MatchmakerMessageProcessor::Reply OnRegister(
        const mm::ClientMatchmakerRegister<mm::FGMatchmakerRequest>& message, std::int64_t stream);
    mm::MatchmakerMessageProcessor::Reply OnHostAccepted(const mm::ClientHostMatchAccepted& message,
                                                         std::int64_t stream);
    void OnClosed(std::int64_t stream);
    void Admit(int socket, const std::string& address);
    // Makes room under _admission: closes the connection (of `address`, or of any when null) that
    // has waited the longest without registering; false when there is none.
    bool EvictUnregistered(const std::string* address);
    void CloseLateRegistrations();
    void MarkRegistered(std::int64_t stream);
    // Writes what was decided, in the order decided; the caller does not hold _lock.
    void Deliver();
    // The callers hold _lock.
    void Drop(std::int64_t stream);
    void Send(const mm::MatchmakerMessage& message, const std::vector<std::int64_t>& streams);
    void PushStatus(const mm::MatchmakerMatch& match);
    void Launch(const std::shared_ptr<mm::MatchmakerMatch>& match);
    // The map of the match's mode that every player of it lists, else the mode's app map.
    std::uint8_t ChooseMap(const mm::MatchmakerMatch& match);
    // Gives every bot of the match that has none its signed unit.
    void EquipBots(mm::MatchmakerMatch& match);
    void OfferHost(const std::shared_ptr<mm::MatchmakerMatch>& match);
    std::vector<std::int64_t> StreamsOf(const mm::MatchmakerMatch& match) const;

    int listener_;
    std::uint16_t _port;
    MatchmakerServerSettings _settings;
    mm::MatchmakerClock _clock;
    std::atomic<bool> _stopping{false};
    std::atomic<MatchmakerFault> fault_{MatchmakerFault::None};
    std::atomic<mm::KickReason> kickReason_{mm::KickReason::Rebellion};
    std::atomic<std::int32_t> _connections{0};
    std::atomic<std::int32_t> _registrationsSeen{0};
    mm::MatchmakerMessageProcessor _processor;
    std::vector<mm::MatchmakerMessageProcessor::Registration> registrations_;

    mutable std::mutex _lock;
    std::mt19937 _modeRandom{std::random_device{}()};  // under _lock
    std::unique_ptr<matchnet::loadout::BotLoadout> _bots;
    rt::Random _botRandom;  // under _lock
    std::map<std::int64_t, rt::Guid> _playerOfStream;
    std::map<rt::Guid, Player> players_;
    std::map<Key, Pending> _pending;
    std::vector<std::shared_ptr<mm::MatchmakerMatch>> hosting_;
    std::vector<std::shared_ptr<mm::MatchmakerMatch>> _started;
    std::int32_t _botCount = 0;
    std::vector<Outgoing> _outgoing;
    std::mutex _sendLock;  // held while writing, so that frames leave in the order decided

    std::mutex _admission;
    std::map<std::int64_t, Connection> _open;
    std::map<std::string, std::int32_t> _perAddress;  // connections not leaving
    std::int32_t _admitted = 0;                       // the same, in all

    std::thread _acceptor;
    std::thread _ticker;
};

}  // namespace fox::peers::matchmaker

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match-network/protocol/matchmaker/MatchmakerClock.h"
#include "peers/link/PeerSigningKey.h"
#include "peers/matchmaker/MatchmakerServer.h"
#include "peers/room/match/MatchItems.h"

namespace fox::battle {
class HeadlessMatchReport;
}
namespace fox::core {
class Container;
struct StartUpOutcome;
}  // namespace fox::core
namespace fox::engine {
class Engine;
class IClock;
}  // namespace fox::engine
namespace fox::platform::ads {
class ScriptedAdvertNetwork;
}
namespace fox::platform::store {
class IStorePurchasing;
class ScriptedStore;
}  // namespace fox::platform::store
namespace fox::peers {
class BackendPeer;
namespace http {
class HttpClient;
}
class AnalyticsPeer;
class BundleServerPeer;
class LogServerPeer;
namespace link {
class PeerLinkClient;
}
namespace room {
class EnetRoomHost;
}
}  // namespace fox::peers

namespace fox::app {

// Units of a match the embedded matchmaker makes: five a side, the sample maps' spawn points a team.
inline constexpr int kPlayersPerMatch = 10;

// One progress line: an error or not, and its text.
using PrintProgress = std::function<void(bool error, const std::string& text)>;

// Where the client finds its peers: the back-end's, the log server's, the bundle server's and the
// analytics peer's URLs, the room server and the matchmaker as HOST:PORT.
struct PeerAddresses {
    std::string backend;
    std::string logServer;
    std::string room;
    std::string matchmaker;
    std::string bundles;
    std::string analytics;
};

// The peers the client was given no address of, each embedded on an ephemeral loopback port; they
// stop with this object. The back-end keeps its profiles in memory and hands the client its parsed
// definitions. With the back-end embedded come the store stand-in, whose receipts that back-end
// checks, and the advert network stand-in, which tells that back-end each advert's signed outcome
// (its route "AdCompletion"): a store and an advert key pair are made per run, each private half
// held by its stand-in alone.
class EmbeddedPeers {
public:
    struct Options {
        std::string content;
        PeerAddresses given;
        // The caller serves the room itself (an in-process network): no room server is started.
        bool roomServedByCaller = false;
        peers::matchmaker::MatchmakerServerSettings matchmaker = EmbeddedMatchmaker();
        // The matchmaker's clock (its bot-fill wait) and the room server's, in milliseconds; the
        // steady clock when unset.
        matchnet::matchmaker::MatchmakerClock matchmakerClock;
        std::function<std::int64_t()> roomClock;
        PrintProgress print;
        // How many of its latest requests the embedded back-end keeps for received(): none but in tests.
        std::size_t backendRequestsKept = 0;
        // Developer mode: the back-end replays developer commands, the room server accepts developer
        // signals.
        bool developer = false;
    };
    static peers::matchmaker::MatchmakerServerSettings EmbeddedMatchmaker() {
        peers::matchmaker::MatchmakerServerSettings settings;
        settings.PlayersPerMatch = kPlayersPerMatch;
        return settings;
    }

    // Throws std::runtime_error naming the peer that could not start.
    explicit EmbeddedPeers(const Options& options);
    ~EmbeddedPeers();
    EmbeddedPeers(const EmbeddedPeers&) = delete;
    EmbeddedPeers& operator=(const EmbeddedPeers&) = delete;

    const PeerAddresses& addresses() const { return addresses_; }
    peers::BackendPeer* backend() { return backend_.get(); }
    peers::room::EnetRoomHost* room() { return room_.get(); }
    peers::matchmaker::MatchmakerServer* matchmaker() { return matchmaker_.get(); }
    peers::BundleServerPeer* bundles() { return bundles_.get(); }
    // The outside analytics services' stand-in; null when an address was given.
    peers::AnalyticsPeer* analytics() { return analytics_.get(); }
    // The store stand-in whose receipts the embedded back-end verifies; null when the back-end is
    // not embedded. It outlives a client's restart, as a player's store account does.
    std::shared_ptr<platform::store::ScriptedStore> store() const { return store_; }
    // The advert network whose outcomes the embedded back-end takes; null when it is not embedded.
    std::shared_ptr<platform::ads::ScriptedAdvertNetwork> adverts() const { return adverts_; }
    // The match host's link to the back-end: a key pair made for this run when the back-end is
    // embedded, else the standalone room server's key (peers::link::MatchReportKeyFile); null
    // without one. A room served by the caller registers its match host with it.
    std::shared_ptr<peers::link::PeerLinkClient> matchHostLink() const { return link_; }
    // What the match host judges with (the content's items and match configs), and the public half of the
    // key the matchmaker signs its bots' units with: made for this run when both are embedded (the room
    // possibly served by the caller), else the standalone one's (peers::link::MatchmakerKeyFile). A room
    // served by the caller registers its match host with them.
    const peers::matchhost::MatchItems& matchItems() const { return items_; }
    std::optional<peers::link::PeerVerifyKey> matchmakerKey() const { return matchmaker_key_; }
    // Stops them all (once); their state stays readable.
    void Stop();

private:
    bool stopped_ = false;
    PeerAddresses addresses_;
    std::unique_ptr<peers::BackendPeer> backend_;
    std::shared_ptr<peers::link::PeerLinkClient> link_;
    peers::matchhost::MatchItems items_;
    std::optional<peers::link::PeerVerifyKey> matchmaker_key_;
    std::unique_ptr<peers::LogServerPeer> log_;
    std::unique_ptr<peers::room::EnetRoomHost> room_;
    std::unique_ptr<peers::matchmaker::MatchmakerServer> matchmaker_;
    std::unique_ptr<peers::BundleServerPeer> bundles_;
    std::unique_ptr<peers::AnalyticsPeer> analytics_;
    std::shared_ptr<platform::store::ScriptedStore> store_;
    std::shared_ptr<peers::http::HttpClient> advertPoster_;
    std::shared_ptr<platform::ads::ScriptedAdvertNetwork> adverts_;
};

// The client as foxglove runs it: the start scene's initializer runs the start-up lists of every layer
// against the peers, and with `matches` it plays that many matches from the menu as a player would
// (searches, plays with its unit driven as a bot, presses Next on the end screens). The caller runs the
// engine's frames and calls Update before each.
class HeadlessGame {
public:
    struct Options {
        std::string content;
        std::string data;
        std::shared_ptr<engine::IClock> clock;
        PeerAddresses peers;
        // Matches to play; 0 with `play` plays until stopped, 0 without it stays in the menu.
        int matches = 0;
        bool play = false;
        PrintProgress print;
        // A file that gets one line per sound started (empty: none).
        std::string audioLog;
        // Stores developer mode on in the game settings of the data folder before the start-up.
        bool developer = false;
        // A new player's first start goes through the initial tutorial (its contract, then straight into
        // a point-capture battle); off, the start-up loads the menu in its place.
        bool initialTutorial = true;
        // Developer console lines run as typed (devtools::HeadlessConsole), and where what the console
        // prints goes.
        std::vector<std::string> console;
        std::function<void(const std::string&)> consolePrint;
        // The container the start-up fills (a fresh one when null), for a caller that binds services
        // before it, such as an in-process room client.
        std::shared_ptr<core::Container> container;
        // The store the in-app purchase service buys through (EmbeddedPeers::store); none: in-app
        // purchases are off.
        std::shared_ptr<platform::store::IStorePurchasing> store;
        // The advert network the adverts service shows through (EmbeddedPeers::adverts); none:
        // adverts are off.
        std::shared_ptr<platform::ads::ScriptedAdvertNetwork> adverts;
        // Which client of this process it is: each has its own global container, start-up state,
        // storage and log (rt::ClientContext). A caller running several calls Activate before
        // anything it does with one.
        int client = 0;
    };

    // Throws std::runtime_error when the content has no client configuration.
    explicit HeadlessGame(Options options);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Makes this client the process's current one: its engine and its process-wide state.
    void Activate();
    int client() const;

    engine::Engine& engine();
    const core::StartUpOutcome& outcome() const;
    // Before each frame, with the seconds of the run's clock since it began, the work of the last frame
    // and the wall seconds since the run began (negative: the same as `elapsed`, a real-time run);
    // false once the run is over: every match asked for played and back in the menu, or the start-up
    // failed.
    bool Update(double elapsed, double lastFrameSeconds, double wall = -1);
    bool PlayedAll() const { return playedAll_; }
    int MatchesEnded() const;
    // The summaries of the matches played.
    const battle::HeadlessMatchReport& report() const;
    bool InMenu() const;
    // Why a start-up that is not complete waits, when it is known.
    std::string IncompleteReason() const;
    std::string LastLoaded() const;

    // The analytics calls the analytics peer has taken, and those still waiting to go (none without a
    // peer address).
    std::uint64_t AnalyticsDelivered() const;
    std::size_t AnalyticsWaiting() const;

    // Commands still buffered or in the local log.
    bool HasPendingCommands() const;
    // From now on every command leaves at once, for the last frames before the run ends.
    void SendCommandsAtOnce();
    // While held the player presses nothing, so no search starts; the frames and the report go on.
    void HoldPlay(bool hold) { holdPlay_ = hold; }

private:
    struct State;
    std::unique_ptr<State> state_;
    bool playedAll_ = false;
    bool holdPlay_ = false;
};

}  // namespace fox::app

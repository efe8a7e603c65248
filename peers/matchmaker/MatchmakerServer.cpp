/*
 * Runs a matchmaking service on a loopback TCP port, from accepting sockets to telling players who
 * hosts and who joins. An accept thread admits connections under caps, a ticker thread closes late
 * ones and fills waiting matches with bots, and processor callbacks handle registrations, host
 * answers and closes. A match moves from _pending to hosting_ and, once its host accepts, to
 * _started. Match state is guarded by _lock and connection counts by _admission; this code never
 * holds the two together. Handlers queue frames in _outgoing under _lock, then call Deliver after
 * releasing it.
 */
#include "peers/matchmaker/MatchmakerServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/maps/MapLayout.h"
#include "peers/link/BotUnitSignature.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers::matchmaker {

namespace {

using Reply = mm::MatchmakerMessageProcessor::Reply;
using Register = mm::ClientMatchmakerRegister<mm::FGMatchmakerRequest>;
using HostMatch = mm::ServerHostMatch<mm::FGMatchmakerRequest, mm::MatchmakerMatch>;
using JoinMatch = mm::ServerJoinMatch<mm::FGMatchmakerRequest, mm::MatchmakerMatch>;
using Status = mm::ServerMatchingStatus<mm::MatchmakerMatchStats>;

// What a match's messages carry besides their entries: the type tag, the match's own members and
// configurations, each team's wrapper.
constexpr std::int32_t kMatchOverhead = 4096;
constexpr std::int32_t kTeamOverhead = 64;
// The least a registration must be allowed for the settings to make sense.
constexpr std::int32_t kSmallestEntry = 2048;
// A registration's frame beyond its request: the type tag and the member's name.
constexpr std::int32_t kRegistrationOverhead = 4096;

// A mode is played when the content has its map; "Random" is this server's pick among those.
bool Playable(std::uint8_t mode) {
    // Map index 0 stands for "no map for this mode". Random passes without a lookup because it is
    // turned into a concrete mode when a match is created.
    return mode == matchnet::match::GameModeIds::Random ||
           matchnet::match::MapLayout::MapIndexForMode(mode) != 0;
}

// Order and duplicates in the list do not matter: both modes in either order give true,
// TeamDeathmatch alone gives false. A mode added to the random draw in OnRegister belongs here
// too, or "any mode" lists would be recognised too early.
bool ListsEveryPlayedMode(const rt::Bytes& modes) {
    for (const std::uint8_t mode :
         {matchnet::match::GameModeIds::TeamDeathmatch, matchnet::match::GameModeIds::PointCapture})
        if (std::find(modes.begin(), modes.end(), mode) == modes.end()) return false;
    return true;
}

// Runs a thread's loop body; what it throws is logged and the loop goes on.
template <class F>
void Guarded(const char* what, F&& body) {
    // An exception that left a std::thread's function would end the whole process, so both loops
    // run their work through here. OnClosed uses it so that its final count is reached even after
    // a failure.
    try {
        body();
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError(std::string("Matchmaker ") + what + " failed: " + e.what());
    } catch (...) {
        core::ConsoleLog::LogError(std::string("Matchmaker ") + what + " failed");
    }
}

}  // namespace

// Returns null with `error` set on failure. On success the server is already accepting, since the
// constructor starts its threads.
std::unique_ptr<MatchmakerServer> MatchmakerServer::Start(std::uint16_t port,
                                                          MatchmakerServerSettings settings,
                                                          std::string& error, mm::MatchmakerClock clock) {
    if (settings.PlayersPerMatch < 1 || settings.Teams < 1) {
        error = "a match needs at least one player and one team";
        return nullptr;
    }
    if (settings.MaxConnections < 1 || settings.MaxConnectionsPerAddress < 1) {
        error = "the connection caps must allow a connection";
        return nullptr;
    }
    // Non-blocking, because a connection reported by poll may be gone before accept4 runs. A
    // blocking accept would then hang the accept thread and Stop would wait on it for good.
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0) {
        error = std::string("socket: ") + std::strerror(errno);
        return nullptr;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // No SO_REUSEADDR: the port is ours alone. The backlog is the system's: a crowd of connections
    // waits there for the caps to sort them rather than being turned away by the kernel.
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, SOMAXCONN) != 0) {
        // The text is built before the close, which may overwrite errno.
        error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + std::strerror(errno);
        ::close(listener);
        return nullptr;
    }
    // Reads back the bound address, so that a request for port 0 reports the port the system
    // picked.
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    // From here the server owns the listener. The failure return below therefore closes nothing
    // itself: destroying the server runs Stop, which joins the threads and closes the socket.
    std::unique_ptr<MatchmakerServer> server(
        new MatchmakerServer(listener, ntohs(address.sin_port), std::move(settings), std::move(clock)));
    if (server->EntryLimit() < kSmallestEntry) {
        error = "a match of " + std::to_string(server->_settings.PlayersPerMatch) +
                " players leaves a registration too little room in a frame";
        return nullptr;
    }
    return server;
}

MatchmakerServer::MatchmakerServer(int listener, std::uint16_t port, MatchmakerServerSettings settings,
                                   mm::MatchmakerClock clock)
    : listener_(listener), _port(port), _settings(std::move(settings)), _clock(std::move(clock)) {
    // Bots need both the content and the key, as a unit is built from one and signed with the
    // other. Otherwise _bots stays null and EquipBots returns at once.
    if (_settings.BotLoadouts && _settings.BotKey)
        _bots = std::make_unique<matchnet::loadout::BotLoadout>(_settings.BotLoadouts->Source());
    else
        core::ConsoleLog::Log("Matchmaker: bots are not equipped here (no content or no matchmaker key)");
    // Handlers are registered before the threads start, so no connection can be admitted while a
    // callback is still missing.
    registrations_.push_back(
        _processor.RegisterCallback<Register>(std::function<Reply(const Register&, std::int64_t)>(
            [this](const Register& m, std::int64_t id) { return OnRegister(m, id); })));
    registrations_.push_back(_processor.RegisterCallback<mm::ClientHostMatchAccepted>(
        std::function<Reply(const mm::ClientHostMatchAccepted&, std::int64_t)>(
            [this](const mm::ClientHostMatchAccepted& m, std::int64_t id) {
                return OnHostAccepted(m, id);
            })));
    _processor.SubscribeOnClose([this](std::int64_t id) { OnClosed(id); });
    _acceptor = std::thread([this] { AcceptLoop(); });
    _ticker = std::thread([this] { TickLoop(); });
}

MatchmakerServer::~MatchmakerServer() {
    Stop();
}

void MatchmakerServer::Stop() {
    // Only the first call does the work, so the destructor after an explicit Stop passes straight
    // through.
    if (_stopping.exchange(true)) return;
    // Both threads must end before the listener is closed and the processor disposed: the accept
    // loop polls the one and adds sources to the other. The acceptor notices _stopping within its
    // 100 ms poll timeout.
    if (_acceptor.joinable()) _acceptor.join();
    if (_ticker.joinable()) _ticker.join();
    ::close(listener_);
    _processor.Dispose();
    for (auto& r : registrations_) r.Dispose();
    // Close handlers already queued may still run: wait until they have.
    while (_connections.load() > 0) std::this_thread::yield();
}

void MatchmakerServer::SetFault(MatchmakerFault fault, mm::KickReason reason) {
    // The reason is stored before the fault, so a registration that sees Kick also finds the
    // reason that belongs to it.
    kickReason_.store(reason);
    fault_.store(fault);
}

// A match already pending keeps the mode it was created with, and a "Random" search that joins it
// plays that mode.
void MatchmakerServer::SetRandomMode(std::optional<std::uint8_t> mode) {
    std::lock_guard lock(_lock);
    _settings.RandomMode = mode;
}

std::vector<std::shared_ptr<mm::MatchmakerMatch>> MatchmakerServer::StartedMatches() const {
    std::lock_guard lock(_lock);
    return _started;
}

std::int32_t MatchmakerServer::EntryLimit() const {
    // A status carries every entry and one more client id; a host or join message every entry.
    const std::int64_t room = mm::MatchmakerMessageStream::MaxFrameSize - 4 - kMatchOverhead -
                              std::int64_t{kTeamOverhead} * _settings.Teams;
    // For example, were MaxFrameSize 1,000,000, two teams would leave 1,000,000 - 4 - 4096 - 128 =
    // 995,772 bytes. Two players then give 995,772 / 3 = 331,924, which the default
    // MaxRequestBytes lowers to 65,536; a hundred players give 995,772 / 101 = 9,859.
    const std::int64_t share = room / (std::int64_t{_settings.PlayersPerMatch} + 1);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(share, 0, _settings.MaxRequestBytes));
}

void MatchmakerServer::AcceptLoop() {
    while (!_stopping.load()) {
        pollfd waiting{listener_, POLLIN, 0};
        // The timeout is what lets the loop look at _stopping while nobody connects.
        if (::poll(&waiting, 1, 100) <= 0) continue;
        sockaddr_in remote{};
        socklen_t length = sizeof remote;
        const int socket = ::accept4(listener_, reinterpret_cast<sockaddr*>(&remote), &length, SOCK_CLOEXEC);
        if (socket < 0) continue;
        if (fault_.load() == MatchmakerFault::RefuseConnections) {
            ::close(socket);
            continue;
        }
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &remote.sin_addr, text, sizeof text);
        Guarded("accept", [&] { Admit(socket, text); });
    }
}

void MatchmakerServer::Admit(int socket, const std::string& address) {
    std::lock_guard lock(_admission);
    const auto it = _perAddress.find(address);
    // An address at its cap must give up one of its own connections, even when the total has room.
    // That also frees a place in the total, so the total needs no second check. With the defaults,
    // a 49th connection from one address can only replace an unregistered one of the same address.
    const bool addressFull = it != _perAddress.end() && it->second >= _settings.MaxConnectionsPerAddress;
    const bool room = addressFull ? EvictUnregistered(&address)
                                  : _admitted < _settings.MaxConnections || EvictUnregistered(nullptr);
    if (!room) {
        ::close(socket);
        return;
    }
    auto stream = std::make_shared<mm::MatchmakerMessageStream>(socket, _clock);
    // What a client sends is a registration and a host's answer: nothing near the frame limit.
    stream->MaxReadFrameSize = EntryLimit() + kRegistrationOverhead;
    // Under _admission, so that the close handler, which takes it too, finds the connection listed.
    const std::int64_t id = _processor.AddSource(std::move(stream));
    // Counted while _admission is still held. OnClosed has to pass that lock before it decrements,
    // so the count cannot drop before it has risen.
    ++_connections;
    _open[id] = Connection{address, _clock(), false, false};
    ++_perAddress[address];
    ++_admitted;
}

// The caller holds _admission. The scan is linear, and of connections opened at the same time the
// one with the lowest id goes, since only a strictly earlier time replaces the choice.
bool MatchmakerServer::EvictUnregistered(const std::string* address) {
    auto oldest = _open.end();
    for (auto it = _open.begin(); it != _open.end(); ++it) {
        const Connection& c = it->second;
        // A leaving connection has already given its place back, so choosing it again would free
        // nothing and count it twice.
        if (c.registered || c.leaving || (address && c.address != *address)) continue;
        if (oldest == _open.end() || c.opened < oldest->second.opened) oldest = it;
    }
    if (oldest == _open.end()) return false;
    // The place is given back now, so the newcomer need not wait for the reader to end. The entry
    // stays in _open until OnClosed erases it, and this flag tells OnClosed not to lower the
    // counts again.
    oldest->second.leaving = true;
    if (--_perAddress[oldest->second.address] == 0) _perAddress.erase(oldest->second.address);
    --_admitted;
    _processor.Abort(oldest->first);
    return true;
}

void MatchmakerServer::CloseLateRegistrations() {
    std::lock_guard lock(_admission);
    const auto now = _clock();
    for (auto& [id, c] : _open) {
        // The limit itself counts as late: with 5000 ms, a connection opened at 1000 is kept at
        // 5999 and closed at 6000. Entries are only marked here, not erased, so the loop over
        // _open stays valid.
        if (c.registered || c.leaving || now - c.opened < _settings.RegistrationTimeout) continue;
        core::ConsoleLog::Log("Connection " + std::to_string(id) + " from " + c.address +
                              " did not register within " +
                              std::to_string(_settings.RegistrationTimeout.count()) + " ms: closed");
        c.leaving = true;
        if (--_perAddress[c.address] == 0) _perAddress.erase(c.address);
        --_admitted;
        _processor.Abort(id);
    }
}

// From then on neither the caps nor the registration timeout picks this connection. One that has
// already closed is simply not found.
void MatchmakerServer::MarkRegistered(std::int64_t stream) {
    std::lock_guard lock(_admission);
    if (auto it = _open.find(stream); it != _open.end()) it->second.registered = true;
}

void MatchmakerServer::TickLoop() {
    while (!_stopping.load()) {
        Guarded("tick", [this] {
            CloseLateRegistrations();
            Tick();
        });
        // The pause sets how finely the waits are kept: the bot fill and the registration timeout
        // take effect on the first pass after they run out.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// May run on the ticker and on an outside caller's thread at once. _lock makes each due match
// launch once, because it leaves _pending in the same step.
void MatchmakerServer::Tick() {
    {
        std::lock_guard lock(_lock);
        const auto now = _clock();
        for (auto it = _pending.begin(); it != _pending.end();) {
            if (now - it->second.created < _settings.BotFillWait) {
                ++it;
                continue;
            }
            // The match is copied out first, as erasing destroys the Pending that holds it. It
            // leaves _pending before the launch so that nobody can join it any more and Drop
            // treats it as launched.
            auto match = it->second.match;
            it = _pending.erase(it);
            // A party of 1 in a match for 4 gets three bots. _botCount runs on across matches, so
            // if these are BOT_1 to BOT_3, the next match starts at BOT_4.
            while (static_cast<std::int32_t>(match->Party().size()) < match->PlayersCount) {
                auto bot = std::make_shared<mm::FGMatchmakerRequest>();
                bot->PlayerId = rt::Guid::NewGuid();
                bot->IsBot = true;
                bot->ClientId = "BOT_" + std::to_string(++_botCount);
                bot->Nickname = "Bot " + std::to_string(_botCount);
                bot->RegTime = rt::DateTime::UtcNow();
                match->FillTeam(bot);
            }
            match->MatchWithBots = true;
            Launch(match);
        }
    }
    // Outside the block because Deliver takes _lock itself, and a std::mutex locked twice by one
    // thread deadlocks.
    Deliver();
}

Reply MatchmakerServer::OnRegister(const Register& message, std::int64_t stream) {
    // Read once, so that a SetFault arriving meanwhile cannot make one registration follow two
    // different faults.
    const auto fault = fault_.load();
    ++_registrationsSeen;
    // Done before the fault branches, so that a connection left waiting by Silence is not closed
    // by the registration timeout instead.
    MarkRegistered(stream);
    if (fault == MatchmakerFault::Silence) return nullptr;
    if (fault == MatchmakerFault::Kick) {
        mm::ServerClientKick kick;
        kick.Reason = kickReason_.load();
        _processor.SendMessage(kick, stream);
        _processor.Close(stream);
        return nullptr;
    }
    if (fault == MatchmakerFault::OversizeFrame || fault == MatchmakerFault::NegativeFrame) {
        // The length goes out lowest byte first: 1000001 is 0x000F4241 and is sent as 41 42 0F 00.
        // Four FF bytes read as -1 in a signed 32-bit integer.
        const std::uint32_t length = fault == MatchmakerFault::OversizeFrame ? 1000001u : 0xFFFFFFFFu;
        const std::uint8_t prefix[4] = {
            static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
            static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24)};
        _processor.SendRaw(prefix, stream);
        return nullptr;
    }
    if (!message.MatchParams) throw std::invalid_argument("A registration without MatchParams");
    // A copy, since the message is const and the entry outlives it in the match and in players_.
    auto request = std::make_shared<mm::FGMatchmakerRequest>(*message.MatchParams);
    // The server's own identity for the entry: a client's id is not trusted to be unique.
    request->PlayerId = rt::Guid::NewGuid();
    // A client that declared itself a bot would be skipped by StreamsOf and get no messages, so
    // the flag is reset.
    request->IsBot = false;
    request->RegTime = rt::DateTime::UtcNow();
    // Only this local copy is normalised for choosing a match; the entry keeps the list as the
    // client sent it.
    rt::Bytes modes = request->AvailableMods;
    for (const std::uint8_t mode : modes)
        if (!Playable(mode))
            throw std::invalid_argument("Game mode " + std::to_string(mode) +
                                        " is not one this matchmaker plays");
    // A list of every mode played here (the lobby's "any mode" line) is a search for any mode.
    if (modes.empty() || ListsEveryPlayedMode(modes)) modes = {matchnet::match::GameModeIds::Random};
    // Every message of its match carries the entry: one too large would make them too large to send.
    const std::size_t size = mm::json::ToText(*request).size();
    if (size > static_cast<std::size_t>(EntryLimit()))
        throw std::invalid_argument("A registration of " + std::to_string(size) +
                                    " bytes is larger than the " + std::to_string(EntryLimit()) +
                                    " a match entry may take");
    // The phone's own count, said by connection: its ids are the phone's word.
    core::ConsoleLog::Log("Matchmaker: connection " + std::to_string(stream) + " searches, " +
                          std::to_string(request->GamesPlayed) + " games played");

    {
        std::lock_guard lock(_lock);
        if (_playerOfStream.count(stream)) throw std::invalid_argument("A connection registers once");
        // The iterator moves on before Drop can erase the element it stood on. This loop has to
        // come before _pending is looked up below, because Drop may remove a pending match that
        // has become empty.
        for (auto it = players_.begin(); it != players_.end();) {
            const Player& p = it->second;
            ++it;
            if (p.request->ClientId != request->ClientId) continue;
            if (_processor.IsOpen(p.stream))
                throw std::invalid_argument("Client '" + request->ClientId + "' is already searching");
            Drop(p.stream);  // a connection whose end is still on its way to OnClosed
        }
        // Searches meet only when all three parts agree, so a "Random" search does not join a
        // match pending for TeamDeathmatch. Of a list that is not turned into "Random", the first
        // mode alone decides.
        const Key key{modes.front(), request->LevelIndex, request->TestMode};
        // Creates an empty slot for a new key; the null match inside is what marks it as new.
        auto& pending = _pending[key];
        if (!pending.match) {
            // "Random" is this server's choice. The match's map follows its mode whatever map the
            // client asked for: the mode's app map until the launch chooses among the players' maps.
            std::uint8_t mode = modes.front();
            if (mode == matchnet::match::GameModeIds::Random && _settings.RandomMode)
                mode = *_settings.RandomMode;
            else if (mode == matchnet::match::GameModeIds::Random)
                mode = std::uniform_int_distribution<int>(0, 1)(_modeRandom) == 0
                           ? matchnet::match::GameModeIds::TeamDeathmatch
                           : matchnet::match::GameModeIds::PointCapture;
            const std::uint8_t map = matchnet::match::MapLayout::MapIndexForMode(mode);
            auto config = std::make_shared<mm::GameModesConfig>();
            config->GameModes = {mode};
            auto league = std::make_shared<mm::LeagueConfig>();
            // The first player's league values, version of the map choice and hacker flag shape
            // the match; those who join later do not set them here.
            if (request->LeagueData) {
                league->UseLeagues = request->LeagueData->UseLeagues;
                league->League = request->LeagueData->League;
                league->Level = request->LeagueData->Level;
            }
            pending.match = std::make_shared<mm::MatchmakerMatch>(
                _settings.PlayersPerMatch, _settings.Teams, league, std::make_shared<mm::ExperienceConfig>(),
                _settings.Version, map != 0 ? map : request->LevelIndex, config, false, request->IsHacker);
            // The bot wait counts from the first player and is not restarted when others join.
            pending.created = _clock();
        }
        // An own reference, because erasing the key below destroys `pending`.
        auto match = pending.match;
        match->FillTeam(request);
        // Both maps are filled before the status is pushed: StreamsOf looks streams up in
        // players_, and the newcomer would otherwise miss its own first status.
        _playerOfStream[stream] = request->PlayerId;
        players_[request->PlayerId] = Player{stream, request, match};
        PushStatus(*match);
        // The close is queued behind the status, so it is carried out after that frame is handed
        // over. This branch also takes the place of the launch, so a match filled under this fault
        // stays in _pending until Tick finds its wait over.
        if (fault == MatchmakerFault::CloseMidSearch) {
            _outgoing.push_back(Outgoing{stream, nullptr});
        } else if (static_cast<std::int32_t>(match->Party().size()) >= match->PlayersCount) {
            // Erased before the launch, so the next registration with this key starts a new match.
            // With two players per match, the first leaves the party at 1 and the second launches
            // it at once.
            _pending.erase(key);
            Launch(match);
        }
    }
    Deliver();
    return nullptr;
}

Reply MatchmakerServer::OnHostAccepted(const mm::ClientHostMatchAccepted& message, std::int64_t stream) {
    {
        std::lock_guard lock(_lock);
        auto it = std::find_if(hosting_.begin(), hosting_.end(),
                               [&](const auto& m) { return m->Id == message.MatchId; });
        // An unknown id, or a repeated answer to a match already accepted, is ignored.
        if (it == hosting_.end()) return nullptr;
        // A copy, since the erase below, or OfferHost when nobody can host, removes the element
        // `it` points to.
        auto match = *it;
        const auto master = match->Master();
        // Only the player asked to host may answer.
        if (!master || players_.count(master->PlayerId) == 0 || players_[master->PlayerId].stream != stream)
            return nullptr;
        if (!message.Acceptance) {
            // The refuser has to leave first: OfferHost asks the match for its master again and
            // would otherwise offer it to the same player.
            match->Leave(master->PlayerId, true);
            OfferHost(match);
        } else {
            hosting_.erase(it);
            _started.push_back(match);
            JoinMatch join;
            join.Match = match;
            // The host already has the match from its offer, so only the other players are told to
            // join. With bots alone beside the host the list is empty and Send does nothing.
            std::vector<std::int64_t> joiners = StreamsOf(*match);
            std::erase(joiners, stream);
            Send(join, joiners);
        }
    }
    Deliver();
    return nullptr;
}

void MatchmakerServer::OnClosed(std::int64_t stream) {
    {
        std::lock_guard lock(_admission);
        if (auto it = _open.find(stream); it != _open.end()) {
            // A connection closed by the caps or the timeout gave its place back when it was
            // marked, so only one that ended otherwise is subtracted here.
            if (!it->second.leaving) {
                if (--_perAddress[it->second.address] == 0) _perAddress.erase(it->second.address);
                --_admitted;
            }
            _open.erase(it);
        }
    }
    Guarded("close handler", [&] {
        {
            std::lock_guard lock(_lock);
            Drop(stream);
        }
        Deliver();
    });
    // Must stay the last use of the server in this handler: Stop waits for zero, after which the
    // object may be destroyed.
    --_connections;
}

void MatchmakerServer::Drop(std::int64_t stream) {
    auto it = _playerOfStream.find(stream);
    // Nothing to do for a connection that never registered, or whose player OnRegister already
    // dropped when the same client came back.
    if (it == _playerOfStream.end()) return;
    const auto playerId = it->second;
    _playerOfStream.erase(it);
    // Taken before the erase, which destroys the Player holding it.
    auto match = players_[playerId].match;
    players_.erase(playerId);
    const bool pending =
        std::any_of(_pending.begin(), _pending.end(), [&](const auto& p) { return p.second.match == match; });
    // The leaver is already out of players_, so the status reaches only those who remain. An empty
    // match is removed, or Tick would fill it with bots after the wait and launch it for nobody.
    if (match && pending) {
        match->Leave(playerId, false);
        PushStatus(*match);
        if (match->Party().empty())
            std::erase_if(_pending, [&](const auto& p) { return p.second.match == match; });
    } else if (match) {
        // Asked before Leave, which can change who the master is. A new offer is due only when the
        // player being waited for has gone; a match already started gets none.
        const bool wasMaster = match->Master() && match->Master()->PlayerId == playerId;
        match->Leave(playerId, true);
        const bool hosting = std::find(hosting_.begin(), hosting_.end(), match) != hosting_.end();
        if (hosting && wasMaster) OfferHost(match);
    }
}

void MatchmakerServer::Send(const mm::MatchmakerMessage& message, const std::vector<std::int64_t>& streams) {
    if (streams.empty()) return;
    std::shared_ptr<const mm::MatchmakerFrame> frame;
    try {
        // Encoded once, here, while the match it describes cannot change.
        frame = mm::MatchmakerFrame::Of(message);
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError("Matchmaker cannot send " + message.Type + ": " + e.what());
        return;
    }
    // All receivers share the one encoded frame.
    for (const auto id : streams) _outgoing.push_back(Outgoing{id, frame});
}

void MatchmakerServer::Deliver() {
    // Held from the swap to the last write. Otherwise a second thread could take a later batch and
    // write it before this one. _sendLock is taken before _lock, so calling this with _lock held
    // would deadlock.
    std::lock_guard sending(_sendLock);
    std::vector<Outgoing> batch;
    {
        std::lock_guard lock(_lock);
        // Takes everything queued, including what other threads decided; their own Deliver may
        // then find nothing. _lock is released before writing, so registrations are not held up.
        batch.swap(_outgoing);
    }
    for (auto& out : batch) {
        if (out.frame) {
            _processor.SendFrame(std::move(out.frame), out.stream);
        } else {
            _processor.Close(out.stream);
        }
    }
}

void MatchmakerServer::PushStatus(const mm::MatchmakerMatch& match) {
    Status status;
    status.State = match.ConcreteStats();
    Send(status, StreamsOf(match));
}

void MatchmakerServer::Launch(const std::shared_ptr<mm::MatchmakerMatch>& match) {
    // The map is set before the offer because Send encodes the match at once. The match must also
    // be in hosting_ by then, as OfferHost removes it from there when nobody can host.
    match->SetMapIndex(ChooseMap(*match));
    hosting_.push_back(match);
    OfferHost(match);
}

std::uint8_t MatchmakerServer::ChooseMap(const mm::MatchmakerMatch& match) {
    const std::uint8_t mode = match.GameMode();
    // A bundle map is offered only by a player who has it cached, so only a map every player lists
    // can be played; the bots play any.
    std::vector<std::uint8_t> shared;
    for (const matchnet::match::MapListing& map : matchnet::match::MapLayout::Maps()) {
        if (map.GameMode != mode) continue;
        // If one player lists maps 3 and 7 and another 7 and 9, only 7 is shared. A match without
        // human players would share every map of the mode.
        bool everyone = true;
        for (const auto& player : match.Party())
            if (player && !player->IsBot &&
                std::find(player->AvailableLevelIndex.begin(), player->AvailableLevelIndex.end(),
                          map.MapIndex) == player->AvailableLevelIndex.end())
                everyone = false;
        if (everyone) shared.push_back(map.MapIndex);
    }
    if (shared.empty()) return matchnet::match::MapLayout::MapIndexForMode(mode);
    if (_settings.PreferredMap &&
        std::find(shared.begin(), shared.end(), *_settings.PreferredMap) != shared.end())
        return *_settings.PreferredMap;
    // The bounds are inclusive, hence size - 1; an empty list has returned above.
    return shared[std::uniform_int_distribution<std::size_t>(0, shared.size() - 1)(_modeRandom)];
}

void MatchmakerServer::EquipBots(mm::MatchmakerMatch& match) {
    if (!_bots || !_settings.BotKey) return;
    const std::string matchId = match.Id.ToString();
    const auto verify = _settings.BotKey->Public();
    // 0 means no human seen yet. Levels 12 and then 7 take it from 0 to 12 to 7, and a player
    // without experience data counts as level 1.
    std::int32_t lowest = 0;
    for (const auto& team : match.Teams)
        for (const auto& p : team->Players)
            if (p && !p->IsBot) {
                const std::int32_t level = p->Experience ? p->Experience->Level : 1;
                lowest = lowest == 0 ? level : std::min(lowest, level);
            }
    const shared::Definitions& definitions = *_settings.BotLoadouts->Definitions();
    const auto levels =
        definitions.PlayerLevelsDefs ? static_cast<std::int32_t>(definitions.PlayerLevelsDefs->size()) : 0;
    for (std::size_t t = 0; t < match.Teams.size(); ++t)
        for (const auto& p : match.Teams[t]->Players) {
            if (!p || !p->IsBot) continue;
            const auto team = static_cast<std::uint8_t>(t);
            // Every new host offer comes through here again, so a bot whose unit verifies for this
            // match, client id, team and inventory keeps it. Anything else, such as data from a
            // departed player's own registration, is rebuilt.
            if (p->UnitServerData &&
                link::BotUnitSignature::Verify(verify, p->UnitServerData->UnitId, matchId, p->ClientId, team,
                                               p->UnitServerData->Inventory))
                continue;
            try {
                // With no human left `lowest` is still 0, so it is raised to 1 for the draw.
                const std::int32_t level = matchnet::loadout::BotLoadout::DrawLevel(
                    std::max(1, lowest), _settings.BotSettings.BotLevelDelta, levels, _botRandom);
                const auto built =
                    _bots->Build(level, _settings.BotSettings.ItemCap, definitions, _botRandom);
                auto unit = std::make_shared<mm::UnitServerData>();
                unit->MaxHealthEquipmentMapData = built.MaxHealthMapData;
                unit->Inventory = platform::LZ4MessagePackSerializer::Serialize(*built.Inventory);
                // The signature covers the serialized inventory, so that has to be filled in first
                // and must not change afterwards.
                unit->UnitId =
                    link::BotUnitSignature::SignedUnitId(*_settings.BotKey, "UNIT_BOT_" + p->ClientId,
                                                         matchId, p->ClientId, team, unit->Inventory);
                auto before = p->UnitServerData;
                p->UnitServerData = unit;
                // The limit applies to the whole entry, so the unit is put in place to be measured
                // and the former one restored if it is too large. The throw ends in the catch
                // below: that bot is logged and the loop goes on with the next.
                if (mm::json::ToText(*p).size() > static_cast<std::size_t>(EntryLimit())) {
                    p->UnitServerData = before;
                    throw std::length_error("its unit does not fit a match entry");
                }
                auto experience = std::make_shared<mm::ExperienceData>();
                experience->Level = level;
                p->Experience = experience;
            } catch (const std::exception& e) {
                core::ConsoleLog::LogError("Matchmaker: bot " + p->ClientId + " of match " + matchId +
                                           " gets no unit: " + e.what());
            }
        }
}

void MatchmakerServer::OfferHost(const std::shared_ptr<mm::MatchmakerMatch>& match) {
    // A player who left before the match was hosted plays on as a bot: it too gets a bot's unit.
    EquipBots(*match);
    const auto master = match->Master();
    // Without a registered master there is no stream to ask, so the match leaves hosting_ and is
    // forgotten here. Callers pass their own pointer, which keeps the match alive through the
    // erase.
    if (!master || players_.count(master->PlayerId) == 0) {
        std::erase(hosting_, match);
        core::ConsoleLog::Log("Match " + match->Id.ToString() + " dropped: nobody can host it");
        return;
    }
    HostMatch host;
    host.Match = match;
    // The match now waits in hosting_ until OnHostAccepted gets this player's answer or Drop sees
    // the player leave.
    Send(host, {players_[master->PlayerId].stream});
}

// The caller holds _lock, which guards players_. Party members with no entry there, such as one
// that Drop has just removed, are left out.
std::vector<std::int64_t> MatchmakerServer::StreamsOf(const mm::MatchmakerMatch& match) const {
    std::vector<std::int64_t> out;
    for (const auto& p : match.Party()) {
        if (!p || p->IsBot) continue;
        auto it = players_.find(p->PlayerId);
        if (it != players_.end()) out.push_back(it->second.stream);
    }
    return out;
}

}  // namespace fox::peers::matchmaker

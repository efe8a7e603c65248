/*
 * Runs game clients and their peers in one process, frame by frame, on a clock moved by hand. The
 * constructor builds the clock, the room network, the peers and then the clients, since each takes
 * handles from those before it. A frame updates every client, serves the room or waits for the
 * wall clock, advances the clock and then runs every engine. Process-wide state belongs to one
 * client at a time, so a client is activated before its game is touched; Frame and
 * SendPendingCommands end with the first client current.
 */
#include "app/SteppedGame.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainer.h"
#include "engine/core/Engine.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/time/ManualClock.h"
#include "engine/time/ManualStepper.h"
#include "engine/web/WebRequests.h"
#include "peers/link/PeerLinkClient.h"
#include "peers/room/InProcessRoomNetwork.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "platform/room/EnetRoomLink.h"
#include "platform/room/IRoomClient.h"
#include "platform/store/ScriptedStore.h"
#include "runtime/ClientLocal.h"

namespace fox::app {

namespace fs = std::filesystem;

void WriteContentWithMatchLength(const fs::path& folder, int seconds) {
    // No overwrite option is given, so a file that already exists in the folder makes the copy
    // throw: pass a fresh folder.
    fs::copy(fs::path(FOX_SOURCE_DIR) / "content", folder, fs::copy_options::recursive);
    SetMatchLength(folder, seconds);
}

// Edits the JSON as text: after each "TimeConfig" key, everything from the next '[' to the first
// ']' becomes a list of one number, so [180, 60] with seconds 20 turns into [20]. The key's value
// must therefore be a flat array. Without the key the text is written back as it was.
void SetMatchLength(const fs::path& folder, int seconds) {
    const fs::path configs = folder / "Config" / "ClientConfigVersionsLibrary.json";
    std::string text;
    {
        // The inner block closes the reader before the same file is truncated for writing below.
        std::ifstream in(configs);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    for (std::size_t at = text.find("\"TimeConfig\""); at != std::string::npos;
         at = text.find("\"TimeConfig\"", at + 1)) {
        const auto open = text.find('[', at), close = text.find(']', at);
        text.replace(open, close - open + 1, "[" + std::to_string(seconds) + "]");
    }
    std::ofstream(configs, std::ios::trunc) << text;
}

// Needs the clock and peers_ in place, and network_ too unless ENet is used. Leaves client i as
// the current one, so callers activate the client they want afterwards.
SteppedGame::Client SteppedGame::MakeClient(int i) {
    const Options& options = options_;
    // A new client starts from empty process-wide state of its own.
    rt::ClientContext::SetCurrent(i);
    auto container = std::make_shared<core::Container>();
    // The start-up keeps a room client it finds bound: the in-process network's, or an ENet one
    // that reads the room's clock against the stepped one.
    container->RegisterInstance<platform::room::IRoomClient>(std::shared_ptr<platform::room::IRoomClient>(
        network_ ? network_->CreateClient()
                 : platform::room::MakeEnetRoomClient([ms = clockMs_] { return ms->load(); })));

    HeadlessGame::Options gameOptions;
    gameOptions.content = options.content;
    gameOptions.data =
        i == 0 ? options.data : (fs::path(options.data) / ("client" + std::to_string(i))).string();
    if (i > 0) fs::create_directories(gameOptions.data);
    gameOptions.clock = clock_;
    gameOptions.peers = peers_->addresses();
    gameOptions.store = peers_->store();
    gameOptions.adverts = peers_->adverts();
    gameOptions.matches = options.matches;
    gameOptions.print = options.print;
    gameOptions.container = std::move(container);
    gameOptions.client = i;
    gameOptions.initialTutorial = options.initialTutorial;
    if (i == 0) {
        gameOptions.developer = options.developer;
        gameOptions.console = options.console;
        gameOptions.consolePrint = options.consolePrint;
    }
    Client client;
    client.game = std::make_unique<HeadlessGame>(gameOptions);
    client.log = std::make_shared<engine::CaptureLogSink>();
    client.game->engine().console().AddSink(client.log);
    return client;
}

// The stepper holds the first client's engine, so it goes before that engine and is rebuilt on the
// new one. The old game is made current for its teardown and is gone before the new one opens the
// same data folder. The whole Client entry is replaced: its log, done and wasInBattle start
// afresh, and earlier references to its game or log are no longer valid.
HeadlessGame& SteppedGame::Restart(int client) {
    if (client == 0) step_.reset();
    clients_[client].game->Activate();
    clients_[client].game.reset();
    clients_[client] = MakeClient(client);
    if (client == 0)
        step_ = std::make_unique<engine::ManualStepper>(clients_.front().game->engine(), *clock_);
    return Activate(client);
}

SteppedGame::SteppedGame(const Options& options)
    : options_(options),
      clock_(std::make_shared<engine::ManualClock>()),
      speed_(options.speed > 0 ? options.speed : 1) {
    if (!options.enet)
        network_ = std::make_unique<peers::room::InProcessRoomNetwork>(
            [clock = clock_] { return static_cast<std::int64_t>(clock->MonotonicSeconds() * 1000.0); });

    EmbeddedPeers::Options peerOptions;
    peerOptions.content = options.content;
    peerOptions.given.bundles = options.bundles;
    peerOptions.roomServedByCaller = !options.enet;
    // A lone client has nobody to meet, so its wait is 0 whatever botFillMs says.
    peerOptions.matchmaker.BotFillWait =
        std::chrono::milliseconds(options.clients > 1 ? options.botFillMs : 0);
    peerOptions.matchmaker.RandomMode = options.mode;
    peerOptions.matchmaker.PreferredMap = options.map;
    peerOptions.matchmaker.PlayersPerMatch = options.players;
    peerOptions.print = options.print;
    peerOptions.backendRequestsKept = options.backendRequestsKept;
    peerOptions.developer = options.developer;
    // Its bot-fill wait is for the clients to meet: on their clock.
    if (options.clients > 1)
        peerOptions.matchmakerClock = [ms = clockMs_] { return std::chrono::milliseconds(ms->load()); };
    // The lambda shares ownership of the atomic, so the room's clock can be read from another
    // thread without touching the ManualClock.
    peerOptions.roomClock = [ms = clockMs_] { return ms->load(); };
    peers_ = std::make_unique<EmbeddedPeers>(peerOptions);
    // The host reports to the embedded back-end as the embedded room server's would.
    if (network_)
        peers::matchhost::RegisterMatchHost(
            network_->Server(), options.content, peers_->matchItems(), peers_->matchHostLink(),
            peers_->matchmakerKey(), [this](peers::matchhost::MatchHostPlugin& host) { host_ = &host; });

    for (int i = 0; i < options.clients; ++i) clients_.push_back(MakeClient(i));
    // Takes the first client's engine, so options.clients must be at least 1.
    step_ = std::make_unique<engine::ManualStepper>(clients_.front().game->engine(), *clock_);
    Activate(0);
}

SteppedGame::~SteppedGame() {
    // The stepper refers to the first client's engine and must go before it.
    step_.reset();
    // The clients' room links go with their sessions, before the network they are linked to.
    while (!clients_.empty()) {
        // Each game is torn down as the current client, so that its destructor works on its own
        // process-wide state.
        clients_.back().game->Activate();
        clients_.pop_back();
    }
    rt::ClientContext::SetCurrent(0);
    peers_.reset();
    network_.reset();
}

HeadlessGame& SteppedGame::Activate(int client) {
    HeadlessGame& game = *clients_[client].game;
    game.Activate();
    return game;
}

namespace {
// Whether the current client has its battle loaded.
bool SteppedClientInBattle() {
    auto root = core::ContainerHolder::Exists() ? core::ContainerHolder::Container() : nullptr;
    return root && root->IsRegistred<core::GameContainer>();
}
}  // namespace

// Keeps going after a client that is not in battle, so the last client ends up current whatever
// the result.
bool SteppedGame::AllInBattle() {
    bool all = true;
    for (Client& client : clients_) {
        client.game->Activate();
        if (!SteppedClientInBattle()) all = false;
    }
    return all;
}

bool SteppedGame::AllDone() const {
    for (const Client& client : clients_)
        if (!client.done) return false;
    return true;
}

bool SteppedGame::Frame(double seconds) {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    for (std::size_t i = 0; i < clients_.size(); ++i) {
        Client& client = clients_[i];
        client.game->Activate();
        if (options_.staggerSearches) {
            client.wasInBattle = client.wasInBattle || SteppedClientInBattle();
            // wasInBattle stays set once its battle has been seen, so a client is not held again
            // when the one before it leaves. Client 2 waits for client 1, which waits for client
            // 0.
            client.game->HoldPlay(i > 0 && !clients_[i - 1].wasInBattle);
        }
        // Once Update returns false it is not called again for this client, though its engine
        // still runs below.
        if (!client.done)
            client.done = !client.game->Update(clock_->MonotonicSeconds(), client.lastFrameSeconds, wall);
        client.game->engine().webRequests().Wait(1);
    }
    if (network_) {
        // A match report on its way is answered on the back-end's threads: within its deadline,
        // whatever the clock says.
        if (auto link = peers_->matchHostLink()) link->WaitForCalls(link->deadline());
        network_->Tick();
        // Until every client is in its battle it waits on peers that run on threads of their own
        // (the matchmaker's answers, the back-end's): a clock let loose would run out their
        // time-outs before those threads were scheduled at all on a busy machine.
        if (!AllInBattle()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } else {
        const auto now = std::chrono::steady_clock::now();
        // Set on the first frame and back-dated by the clock time already passed: at clock 4 and
        // speed 2 the start lies 2 wall seconds ago.
        if (!wallStart_)
            wallStart_ = now - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                   std::chrono::duration<double>(clock_->MonotonicSeconds() / speed_));
        // Due times count from the fixed start, not from the previous frame, so a slow frame is
        // made up by later ones sleeping less. With speed 2, the frame that reaches clock 5 is due
        // 2.5 wall seconds after the start.
        const auto due =
            *wallStart_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>((clock_->MonotonicSeconds() + seconds) / speed_));
        if (due > now) std::this_thread::sleep_for(due - now);
    }
    clock_->Advance(seconds);
    // Published before the engines run, so the peers' threads and the clients' frames work from
    // the same time.
    clockMs_->store(static_cast<std::int64_t>(clock_->MonotonicSeconds() * 1000.0));
    for (Client& client : clients_) {
        client.game->Activate();
        // Times RunFrame alone, without the waits above; the client's next Update receives the
        // figure.
        const auto started = std::chrono::steady_clock::now();
        client.game->engine().RunFrame();
        client.lastFrameSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    Activate(0);
    return !AllDone();
}

bool SteppedGame::RunUntilDone(double limitSeconds) {
    // The limit counts from the clock's present reading and is checked between frames, so the run
    // can pass it by up to one frame. If every client is already done, no frame runs.
    const double until = clock_->MonotonicSeconds() + limitSeconds;
    while (!AllDone() && clock_->MonotonicSeconds() < until) Frame();
    return AllDone();
}

bool SteppedGame::SendPendingCommands(double limitSeconds) {
    // Activates clients in turn and stops at the first with commands left, so which client is
    // current afterwards varies.
    auto pending = [this] {
        for (int i = 0; i < clients(); ++i)
            if (Activate(i).HasPendingCommands()) return true;
        return false;
    };
    for (int i = 0; i < clients(); ++i) Activate(i).SendCommandsAtOnce();
    const double until = clock_->MonotonicSeconds() + limitSeconds;
    while (pending() && clock_->MonotonicSeconds() < until) Frame();
    // Asked again because the loop also ends when time runs out; commands that left in the final
    // frame still count as sent.
    const bool left = pending();
    Activate(0);
    return !left;
}

}  // namespace fox::app

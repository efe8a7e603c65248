#include "app/SteppedGame.h"

#include <chrono>
#include <fstream>
#include <iterator>

#include "core/di/Container.h"
#include "engine/core/Engine.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/time/ManualClock.h"
#include "engine/time/ManualStepper.h"
#include "engine/web/WebRequests.h"
#include "peers/room/InProcessRoomNetwork.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "platform/room/IRoomClient.h"

namespace fox::app {

namespace fs = std::filesystem;

void WriteContentWithMatchLength(const fs::path& folder, int seconds) {
    fs::copy(fs::path(FOX_SOURCE_DIR) / "content", folder, fs::copy_options::recursive);
    const fs::path configs = folder / "Config" / "ClientConfigVersionsLibrary.json";
    std::string text;
    {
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

SteppedGame::SteppedGame(const Options& options)
    : clock_(std::make_shared<engine::ManualClock>()), log_(std::make_shared<engine::CaptureLogSink>()) {
    network_ = std::make_unique<peers::room::InProcessRoomNetwork>(
        [clock = clock_] { return static_cast<std::int64_t>(clock->MonotonicSeconds() * 1000.0); });
    peers::matchhost::RegisterMatchHost(network_->Server(), options.content);

    EmbeddedPeers::Options peerOptions;
    peerOptions.content = options.content;
    peerOptions.roomServedByCaller = true;
    peerOptions.matchmaker.BotFillWait = std::chrono::milliseconds(0);
    peerOptions.matchmaker.RandomMode = options.mode;
    peerOptions.matchmaker.PlayersPerMatch = options.players;
    peerOptions.print = options.print;
    peers_ = std::make_unique<EmbeddedPeers>(peerOptions);

    // The start-up keeps a room client it finds bound: the in-process network's.
    auto container = std::make_shared<core::Container>();
    container->RegisterInstance<platform::room::IRoomClient>(
        std::shared_ptr<platform::room::IRoomClient>(network_->CreateClient()));

    HeadlessGame::Options gameOptions;
    gameOptions.content = options.content;
    gameOptions.data = options.data;
    gameOptions.clock = clock_;
    gameOptions.peers = peers_->addresses();
    gameOptions.matches = options.matches;
    gameOptions.print = options.print;
    gameOptions.container = std::move(container);
    game_ = std::make_unique<HeadlessGame>(gameOptions);
    game_->engine().console().AddSink(log_);
    step_ = std::make_unique<engine::ManualStepper>(game_->engine(), *clock_);
}

SteppedGame::~SteppedGame() {
    step_.reset();
    // The client's room link goes with its session, before the network it is linked to.
    game_.reset();
    peers_.reset();
    network_.reset();
}

bool SteppedGame::Frame(double seconds) {
    if (!done_) done_ = !game_->Update(clock_->MonotonicSeconds(), lastFrameSeconds_);
    game_->engine().webRequests().Wait(1);
    network_->Tick();
    const auto started = std::chrono::steady_clock::now();
    step_->Step(seconds);
    lastFrameSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return !done_;
}

bool SteppedGame::RunUntilDone(double limitSeconds) {
    const double until = clock_->MonotonicSeconds() + limitSeconds;
    while (!done_ && clock_->MonotonicSeconds() < until) Frame();
    return done_;
}

bool SteppedGame::SendPendingCommands(double limitSeconds) {
    game_->SendCommandsAtOnce();
    const double until = clock_->MonotonicSeconds() + limitSeconds;
    while (game_->HasPendingCommands() && clock_->MonotonicSeconds() < until) Frame();
    return !game_->HasPendingCommands();
}

}  // namespace fox::app

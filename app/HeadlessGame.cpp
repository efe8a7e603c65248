#include "app/HeadlessGame.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/commands/CommandProcessor.h"
#include "backend/commands/DeveloperMode.h"
#include "backend/config/Config.h"
#include "backend/definitions/DefinitionsContainer.h"
#include "backend/requests/RequestQueue.h"
#include "backend/save/IStorage.h"
#include "backend/startup/ClientSession.h"
#include "backend/startup/StartupProgress.h"
#include "battle/common/signals/HeadlessPlay.h"
#include "battle/match-flow/end/HeadlessMatchReport.h"
#include "battle/match-flow/end/HeadlessPlayer.h"
#include "battle/match-flow/spawn/MapSceneBuilder.h"
#include "battle/startup/BattleStartupEntries.h"
#include "content/prefabs/AudioPrefabs.h"
#include "content/prefabs/BattlePrefabs.h"
#include "content/prefabs/GlobalPrefabs.h"
#include "content/prefabs/IconPrefabs.h"
#include "content/prefabs/MatchMakingPrefabs.h"
#include "content/prefabs/MenuPrefabs.h"
#include "content/prefabs/MenuScene.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "core/logging/ConsoleLog.h"
#include "core/logging/EngineLogBridge.h"
#include "core/scenes/ClientScenes.h"
#include "core/scenes/MatchmakingSceneLoadingParameters.h"
#include "core/scenes/SceneManagerService.h"
#include "core/settings/GameSettingsState.h"
#include "core/startup/InitializerBase.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "core/storage/PreferencesStorage.h"
#include "core/ui/ScreenTemplates.h"
#include "devtools/console/HeadlessConsole.h"
#include "devtools/startup/DevtoolsStartupEntries.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/core/Engine.h"
#include "engine/log/ILogSink.h"
#include "engine/resources/Resources.h"
#include "engine/settings/PlayerPrefs.h"
#include "match-network/connection/PhotonConnectionSettings.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/startup/MatchNetworkStartupEntries.h"
#include "menu/startup/MenuStartupEntries.h"
#include "menu/tutorial/InitialTutorialStarter.h"
#include "peers/analytics/AnalyticsPeer.h"
#include "peers/backend/BackendPeer.h"
#include "peers/bundles/BundleServerPeer.h"
#include "peers/http/HttpClient.h"
#include "peers/link/MatchReportKeyFile.h"
#include "peers/link/MatchmakerKeyFile.h"
#include "peers/link/PeerLinkClient.h"
#include "peers/logserver/LogServerPeer.h"
#include "peers/room/EnetRoomHost.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "platform/ads/ScriptedAdvertNetwork.h"
#include "platform/store/ScriptedStore.h"
#include "rendering/startup/RenderingStartupEntries.h"
#include "runtime/ClientLocal.h"
#include "services/analytics/AnalyticsPeerClient.h"
#include "services/assets/AssetBundleServiceSettings.h"
#include "services/resources/SceneResourcesConfig.h"
#include "services/startup/ServicesStartupEntries.h"
#include "ui/startup/UiStartupEntries.h"

namespace fox::app {
namespace {

// HOST:PORT of an option, or an error naming the option.
std::pair<std::string, int> HostAndPort(const std::string& text, const char* option) {
    // The last colon splits the text, so "localhost:5055" gives the host "localhost" and port
    // 5055. Text without a colon gets port 0 and fails the range check below, as does a part after
    // the colon that is not a number.
    const auto colon = text.rfind(':');
    const int port = colon == std::string::npos ? 0 : std::atoi(text.c_str() + colon + 1);
    // A colon at position 0 means that the host is empty.
    if (colon == 0 || port <= 0 || port > 65535)
        throw std::runtime_error(std::string(option) + " wants HOST:PORT");
    return {text.substr(0, colon), port};
}

// Before the engine's console takes over, the embedded peers' plain lines (a line per definitions
// page) would bury the progress log; their warnings and errors still reach standard error.
class PeerLogSink : public core::ILogSink {
public:
    void Write(core::LogType type, std::string_view tag, std::string_view message,
               const rt::Object*) override {
        if (type == core::LogType::Log) return;
        // String views need not end in a zero byte, so each is printed with an explicit length. An
        // empty tag leaves out the colon too: tag "db" and message "late" print as "[peer] db:
        // late", without the tag as "[peer] late".
        std::fprintf(stderr, "[peer] %.*s%s%.*s\n", static_cast<int>(tag.size()), tag.data(),
                     tag.empty() ? "" : ": ", static_cast<int>(message.size()), message.data());
    }
};

// While playing, the matchmaking and loading steps the progress log leaves out.
class PlayProgressSink : public engine::ILogSink {
public:
    explicit PlayProgressSink(PrintProgress print) : print_(std::move(print)) {}

    // Prints only messages that contain one of the listed steps. The first step found decides and
    // ends the search, so a message is printed at most once. The search runs on the raw text,
    // before markup is removed, so a tag in the middle of a step's words keeps it from matching.
    void Write(engine::LogType type, std::string_view, std::string_view message, const rt::Object*) override {
        // The repeat check below picks "try to reconnect and rejoin" by its index, 8, so adding or
        // moving a step before it means changing that index too. The entries are literals, which
        // is why lastStep_ can keep a view without owning any text.
        static constexpr std::string_view kSteps[] = {"Match viewData received",
                                                      "MM: on room created",
                                                      "Joined photon room",
                                                      "Cant find item def",
                                                      "Battle pre-warm",
                                                      "Matchmaking screen",
                                                      "All is loaded",
                                                      "photon connection timed out",
                                                      "try to reconnect and rejoin",
                                                      "reconnect completed",
                                                      "reconnect gave up after",
                                                      "Headless play:",
                                                      "match report ",
                                                      "Battle effects: ",
                                                      "Matchmaker: connection "};
        for (auto step : kSteps)
            if (message.find(step) != std::string_view::npos) {
                // A reconnect tries every frame; its first try says enough.
                if (step == lastStep_ && step == kSteps[8]) return;
                // Only tries that directly follow each other are dropped. Once another listed step
                // such as "reconnect completed" has been printed, the next round of tries shows
                // its first line again.
                lastStep_ = step;
                std::string plain;
                // Leaves out markup: "<b>Headless play:</b> on" becomes "Headless play: on". A '<'
                // with no '>' after it is kept as ordinary text.
                for (std::size_t i = 0; i < message.size(); ++i) {
                    if (message[i] == '<') {
                        const auto end = message.find('>', i);
                        if (end != std::string_view::npos) {
                            i = end;
                            continue;
                        }
                    }
                    plain += message[i];
                }
                print_(type == engine::LogType::Error, plain);
                return;
            }
    }

private:
    PrintProgress print_;
    std::string_view lastStep_;
};

// Whether a battle of this run has finished loading, for the console lines that wait for it.
class BattleLoadedSink : public engine::ILogSink {
public:
    void Write(engine::LogType, std::string_view, std::string_view message, const rt::Object*) override {
        // Nothing here sets the flag back, so after the first battle it stays true through the
        // later matches of the run.
        if (message.find("All is loaded") != std::string_view::npos) loaded = true;
    }
    bool loaded = false;
};

// Developer mode on in the stored game settings, as the settings screen's switch would leave it.
void StoreDeveloperMode(engine::PlayerPrefs& prefs) {
    core::PreferencesStorage storage(&prefs);
    // The stored settings are loaded first so that saving changes only this one switch and keeps
    // the rest. With nothing stored yet, a default state is saved instead.
    auto settings = storage.LoadData<core::GameSettingsState>(backend::DeveloperMode::SettingsKey, nullptr);
    if (!settings) settings = std::make_shared<core::GameSettingsState>();
    settings->DevEnabled = true;
    storage.SaveData(backend::DeveloperMode::SettingsKey, *settings);
}

}  // namespace

// Starts the peers in the order they need each other: the back-end first, because the match host's
// link and the advert poster use its address, then the keys and match items, then the room server
// and matchmaker that take them. Each address is filled in only after its peer has started, since
// a peer on an ephemeral port has no known address before that.
EmbeddedPeers::EmbeddedPeers(const Options& options) : addresses_(options.given) {
    auto print = [&](const std::string& line) {
        if (options.print) options.print(false, line);
    };
    core::ConsoleLog::SetSink(std::make_shared<PeerLogSink>());
    try {
        if (addresses_.backend.empty()) {
            peers::BackendPeer::Options backend = peers::BackendPeer::ContentOptions(options.content);
            backend.receivedCount = options.backendRequestsKept;  // a record of requests is for tests
            backend.developerMode = options.developer;
            // The two halves of this run's match report key: the back-end checks what the host signs.
            const auto key = peers::link::PeerSigningKey::Generate();
            backend.matchHostKey = key.Public();
            // And of its store key: the back-end verifies the receipts the store signs.
            const auto storeKey = peers::link::PeerSigningKey::Generate();
            backend.storeKey = storeKey.Public();
            // The lambda holds its own copy of the private key, so the store can go on signing
            // after this constructor has returned.
            store_ = std::make_shared<platform::store::ScriptedStore>(
                [storeKey](std::span<const std::uint8_t> message) { return storeKey.Sign(message); },
                backend.storePackage);
            // And of its advert key: the back-end takes the outcomes the advert network signs.
            const auto adsKey = peers::link::PeerSigningKey::Generate();
            backend.adsKey = adsKey.Public();
            // The three public keys above must be in the options by now, because the peer is built
            // from them here.
            backend_ = std::make_unique<peers::BackendPeer>(backend);
            // The client reads the same definitions: it copies the peer's rather than parse them again.
            backend::DefinitionsContainer::UseParsed(backend.definitionsDir,
                                                     backend_->profiles().Definitions().Rules().get());
            backend_->Start();
            addresses_.backend = backend_->baseUrl();
            // The network's server callback waits for the back-end's answer (on loopback), so the
            // outcome is there before the client's claim of it.
            // Held weakly: the network may outlive these peers in a caller's hands.
            advertPoster_ = std::make_shared<peers::http::HttpClient>();
            // The callback's URL is put together once, here, so the back-end has to be started and
            // its address known before this point.
            adverts_ = std::make_shared<platform::ads::ScriptedAdvertNetwork>(
                [adsKey](std::span<const std::uint8_t> message) { return adsKey.Sign(message); },
                [client = std::weak_ptr<peers::http::HttpClient>(advertPoster_),
                 url = addresses_.backend + "/" +
                       platform::ads::ScriptedAdvertNetwork::kRoute](const std::string& body) {
                    // After Stop has reset advertPoster_, the lock gives null and the outcome is
                    // simply not sent.
                    if (const auto poster = client.lock())
                        poster->Post(url, "application/json", body, std::chrono::seconds(5)).wait();
                });
            link_ = std::make_shared<peers::link::PeerLinkClient>(addresses_.backend, key);
            print("embedded back-end peer on " + addresses_.backend);
        }
        if (addresses_.logServer.empty()) {
            peers::LogServerPeer::Options log;
            log.keptPosts = 0;
            log_ = std::make_unique<peers::LogServerPeer>(log);
            log_->Start();
            addresses_.logServer = log_->baseUrl();
            print("embedded log server peer on " + addresses_.logServer);
        }
        // With an embedded back-end link_ is already set. Otherwise a match host here signs its
        // reports with the key kept in the content, if there is one. Without it link_ stays null
        // and is passed on as null.
        if (!link_ && addresses_.room.empty())
            if (auto key = peers::link::MatchReportKeyFile::ReadSigningKey(options.content))
                link_ = std::make_shared<peers::link::PeerLinkClient>(addresses_.backend, *key);
        // The key the matchmaker signs its bots' units with: this run's pair when it and the match host
        // are both here, else the half of the standalone peer's setting that the embedded one needs.
        const bool hostHere = addresses_.room.empty();
        const bool matchmakerHere = addresses_.matchmaker.empty();
        std::optional<peers::link::PeerSigningKey> botKey;
        // A room served by the caller counts as hostHere, because its address is empty too. With
        // only the matchmaker here the signing half is read, with only the host the verifying
        // half, and with neither no key is set.
        if (hostHere && matchmakerHere) {
            botKey = peers::link::PeerSigningKey::Generate();
            matchmaker_key_ = botKey->Public();
        } else if (matchmakerHere) {
            botKey = peers::link::MatchmakerKeyFile::ReadSigningKey(options.content);
        } else if (hostHere) {
            matchmaker_key_ = peers::link::MatchmakerKeyFile::ReadVerifyKey(options.content);
        }
        // Loaded before either server starts: the match host is registered with the items, and the
        // matchmaker takes its bots' loadouts from them.
        if (hostHere || matchmakerHere) items_ = peers::matchhost::MatchItems::Load(options.content);
        if (addresses_.room.empty() && !options.roomServedByCaller) {
            std::string error;
            peers::room::RoomServerSettings roomSettings;
            roomSettings.Developer = options.developer;
            room_ = peers::room::EnetRoomHost::Start(0, roomSettings, error, "127.0.0.1", options.roomClock);
            if (!room_) throw std::runtime_error("room server: " + error);
            // Registered before RunInBackground, so the room server already has its match host
            // when it begins to serve.
            room_->WithServer([&options, this](peers::room::RoomServer& server) {
                peers::matchhost::RegisterMatchHost(server, options.content, items_, link_, matchmaker_key_);
                return 0;
            });
            room_->RunInBackground();
            addresses_.room = "127.0.0.1:" + std::to_string(room_->Port());
            print("embedded room server on " + addresses_.room);
        }
        if (addresses_.matchmaker.empty()) {
            std::string error;
            auto settings = options.matchmaker;
            // Key and loadouts go in together or not at all. When the content gave no loadouts,
            // the matchmaker starts without the key even if one was made or read above.
            if (botKey && items_.Loadouts) {
                settings.BotKey = std::move(botKey);
                settings.BotLoadouts = items_.Loadouts;
            }
            // Port 0 asks for any free port, which Port() reports afterwards. A failed start comes
            // back as null with the reason in error, and is turned into an exception here so that
            // the cleanup below runs for it as well.
            matchmaker_ = peers::matchmaker::MatchmakerServer::Start(
                0, settings, error,
                options.matchmakerClock ? options.matchmakerClock
                                        : matchnet::matchmaker::SteadyMatchmakerClock());
            if (!matchmaker_) throw std::runtime_error("matchmaker: " + error);
            addresses_.matchmaker = "127.0.0.1:" + std::to_string(matchmaker_->Port());
            print("embedded matchmaker on " + addresses_.matchmaker);
        }
        if (addresses_.bundles.empty()) {
            peers::BundleServerPeer::Options bundles;
            bundles.root = options.content + "/bundles";
            bundles.keptRequests = 0;
            bundles_ = std::make_unique<peers::BundleServerPeer>(bundles);
            bundles_->Start();
            addresses_.bundles = bundles_->baseUrl();
            print("embedded bundle server peer on " + addresses_.bundles);
        }
        if (addresses_.analytics.empty()) {
            peers::AnalyticsPeer::Options analytics;
            analytics.keptCalls = 10'000;
            analytics_ = std::make_unique<peers::AnalyticsPeer>(analytics);
            analytics_->Start();
            addresses_.analytics = analytics_->baseUrl();
            print("embedded analytics peer on " + addresses_.analytics);
        }
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the peers already
        // started are stopped here before the error goes on to the caller.
        Stop();
        throw;
    }
}

EmbeddedPeers::~EmbeddedPeers() {
    Stop();
}

// Peers that call others stop before the ones they call. The room's match host reports to the
// back-end over link_, so the back-end goes last. The peer objects are stopped but not destroyed,
// which keeps their state readable. An explicit call followed by the destructor runs the body
// once.
void EmbeddedPeers::Stop() {
    if (stopped_) return;
    stopped_ = true;
    if (bundles_) bundles_->Stop();
    if (analytics_) analytics_->Stop();
    if (matchmaker_) matchmaker_->Stop();
    if (room_) room_->Stop();
    // UseParsed was given a plain pointer to definitions this back-end holds. It is cleared here
    // so that the client does not read through it once the peer is destroyed.
    if (backend_) backend::DefinitionsContainer::UseParsed({}, nullptr);
    if (log_) log_->Stop();
    // The advert network tells a stopped back-end nothing more.
    advertPoster_.reset();
    if (backend_) backend_->Stop();
}

// Members are destroyed in the reverse of this order, which counts when the constructor throws
// midway: the report, session and bridge go before the engine, and the engine before the audio
// log. The report's printer points to the bridge's sink, so report has to stay declared after
// bridge.
struct HeadlessGame::State {
    Options options;
    // Before the engine: the engine's last plays are written as it shuts down.
    std::unique_ptr<std::ofstream> audioLog;
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<backend::startup::StartupProgress> progress;
    std::unique_ptr<core::ScopedEngineLog> bridge;
    std::unique_ptr<backend::startup::ClientSession> session;
    battle::HeadlessPlayer player;
    std::unique_ptr<battle::HeadlessMatchReport> report;
    std::shared_ptr<BattleLoadedSink> battleLoaded = std::make_shared<BattleLoadedSink>();
    std::unique_ptr<devtools::HeadlessConsole> console;
    std::shared_ptr<services::analytics::AnalyticsPeerClient> analytics;
};

// The order of the steps matters. The client is made current before process-wide state is touched,
// the engine exists before content is registered with it, and the bindings and configuration the
// start-up reads are in place before the session is created.
HeadlessGame::HeadlessGame(Options options) : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.options = std::move(options);
    // This is a reference, not a copy. A container put into s.options.container further down is
    // seen through o as well, which is how the session receives it.
    const Options& o = s.options;
    rt::ClientContext::SetCurrent(o.client);
    // Calling an empty std::function throws, and the code below calls print without a check, so an
    // unset one is replaced by a function that does nothing.
    PrintProgress print = o.print ? o.print : [](bool, const std::string&) {};
    if (!o.peers.room.empty()) {
        const auto [host, port] = HostAndPort(o.peers.room, "--room");
        matchnet::PhotonConnectionSettings::SetLocalServer(host, port);
    }
    if (!o.peers.matchmaker.empty()) {
        const auto [host, port] = HostAndPort(o.peers.matchmaker, "--matchmaker");
        core::MatchmakerConnectionSettings::SetLocalServer(host, port);
    }

    engine::Engine::Options engineOptions;
    engineOptions.clock = o.clock;
    engineOptions.contentRoot = o.content;
    engineOptions.consoleToSpdlog = false;
    engineOptions.persistentDataPath = o.data;
    s.engine = std::make_unique<engine::Engine>(engineOptions);
    engine::Engine& engine = *s.engine;
    // Every layer mask of the battle (shots, detection, movement) is made from these names.
    core::gameplay::LayerUtils::ApplyProjectLayers(engine.layers());
    content::RegisterBattlePrefabs(engine.resources());
    content::RegisterMatchMakingPrefabs(engine.resources());
    content::RegisterGlobalPrefabs(engine.resources());
    content::RegisterMenuPrefabs(engine.resources());
    content::RegisterIconPrefabs(engine.resources());
    content::RegisterAudioPrefabs(engine.resources());
    if (!o.audioLog.empty()) {
        s.audioLog = std::make_unique<std::ofstream>(o.audioLog, std::ios::trunc);
        if (!*s.audioLog) throw std::runtime_error("cannot write the audio log " + o.audioLog);
        // The writer keeps a plain pointer to the stream. It stays valid because State owns the
        // stream and destroys it after the engine.
        engine::AudioPlayLog::Of(engine).SetWriter(
            [out = s.audioLog.get()](const engine::AudioPlayLog::Entry& entry) {
                *out << engine::AudioPlayLog::FormatLine(entry) << '\n';
                // Flushed line by line, so a run that is cut short still leaves the sounds logged
                // up to then.
                out->flush();
            });
    }
    core::RegisterScreenTemplates(engine.resources());
    if (o.developer) StoreDeveloperMode(engine.playerPrefs());
    if (!o.console.empty()) {
        // Added only when there are console lines to run, since they alone wait for its flag.
        engine.console().AddSink(s.battleLoaded);
        s.console = std::make_unique<devtools::HeadlessConsole>(o.console, o.consolePrint);
    }
    s.progress = std::make_shared<backend::startup::StartupProgress>(print);
    engine.console().AddSink(s.progress);
    // Asking for matches is enough to play: matches = 3 with play off still plays three, while
    // play with matches = 0 has no end of its own.
    const bool play = o.play || o.matches > 0;
    if (play) engine.console().AddSink(std::make_shared<PlayProgressSink>(print));
    // Nobody touches the screen: the bots play the local unit.
    battle::BattleSettings::AutoplayLocalUnit = play;
    s.bridge = std::make_unique<core::ScopedEngineLog>(engine);
    // A peer's line written before what this one reports (the back-end taking the host's report
    // before the host ends the match) waits in the sink's queue: it goes out first.
    s.report = std::make_unique<battle::HeadlessMatchReport>(
        [print, sink = &s.bridge->sink()](const std::string& line) {
            sink->Drain();
            print(false, line);
        });

    // The configuration asset names the peers; the start-up loads this same object.
    auto* config = engine::Resources::Load<backend::Config>(backend::Config::kResourcePath);
    if (!config) throw std::runtime_error("no client configuration in " + o.content);
    config->DynamicURL = o.peers.backend;
    config->LogServer = o.peers.logServer;
    config->LogServerEnabled = true;

    menu::tutorial::UseInitialTutorial(o.initialTutorial);
    // The entries of all the layers are joined into one list, in this order, and handed to the
    // session whole.
    auto entries = menu::startup::Entries();
    for (auto& entry : matchnet::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : ui::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : battle::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : services::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : devtools::startup::Entries()) entries.push_back(std::move(entry));
    for (auto& entry : rendering::startup::Entries()) entries.push_back(std::move(entry));
    // After the search the battle loads the map the match data names.
    core::MatchmakingSceneLoadingParameters::SetMatchMapSource([]() -> std::optional<core::SceneType> {
        // Looked up when the map is asked for, not while this constructor runs, so it finds the
        // data of the match just made. Without match data the answer is nullopt rather than some
        // default map.
        auto data = core::ContainerHolder::Container()->Resolve<matchnet::match::MatchData>();
        if (!data) return std::nullopt;
        return static_cast<core::SceneType>(data->GameMapIndex);
    });
    // A battle map's scene holds what its layout in the content describes.
    core::ClientScenes::SetMapBuilder([maps = o.content + "/maps"](engine::Scene, const std::string& name) {
        battle::MapSceneBuilder::BuildFromContent(maps, name);
    });
    core::ClientScenes::SetMenuBuilder(content::BuildMenuScene);
    // The maps the scene configuration keeps in bundles are not in the app's build.
    std::vector<core::SceneType> bundled;
    if (auto* scenes = engine::Resources::Load<services::resources::SceneResourcesConfigProvider>(
            services::resources::SceneResourcesConfigProvider::ResourcePath))
        for (const auto& scene : scenes->Config.Configs)
            if (scene.UseBundles) bundled.push_back(scene.SceneName);
    // Set even when the list is empty, which is the case when the configuration is not found or no
    // scene uses bundles.
    core::ClientScenes::SetBundleScenes(std::move(bundled));
    // A map in a scene bundle carries its layout as its data; its look is the content's.
    engine.scenes().RegisterDataBuilder(
        "MapLayout", [maps = o.content + "/maps"](engine::Scene scene, std::span<const std::uint8_t> data) {
            // The bytes are read as text in place, without a copy, so the view must not be kept
            // beyond this call.
            const std::string_view layout(reinterpret_cast<const char*>(data.data()), data.size());
            battle::MapSceneBuilder::Build(matchnet::match::MapLayout::Parse(layout, scene.name()),
                                           battle::MapLook::Read(maps, scene.name()));
        });
    if (o.store) {
        if (!o.container) s.options.container = std::make_shared<core::Container>();
        s.options.container->RegisterInstance<platform::store::IStorePurchasing>(o.store);
    }
    if (o.adverts) {
        // The container may already come from the caller or from the store's branch above. Making
        // a new one then would lose what was registered in it.
        if (!s.options.container) s.options.container = std::make_shared<core::Container>();
        s.options.container->RegisterInstance<platform::ads::IAdvertNetwork>(o.adverts);
    }
    if (!o.peers.analytics.empty()) {
        // The outside analytics services' SDKs are the analytics peer's client.
        s.analytics = std::make_shared<services::analytics::AnalyticsPeerClient>(o.peers.analytics);
        s.analytics->Attach(engine);
        if (!s.options.container) s.options.container = std::make_shared<core::Container>();
        // One client object stands behind all three interfaces, so AnalyticsDelivered and
        // AnalyticsWaiting read their counts from a single place.
        s.options.container->RegisterInstance<platform::analytics::IEventAnalytics>(s.analytics);
        s.options.container->RegisterInstance<platform::analytics::IGameAnalytics>(s.analytics);
        s.options.container->RegisterInstance<platform::analytics::IAttribution>(s.analytics);
    }
    // The container goes in with the store, advert and analytics bindings already made, so the
    // start-up can resolve them. It is still null when the caller gave none and no binding was
    // needed.
    s.session = std::make_unique<backend::startup::ClientSession>(engine, entries, o.container);
    // The bundle server's address, as the start-up component registers it before its lists run.
    auto bundles = std::make_shared<services::assets::AssetBundleServiceSettings>();
    bundles->ServerURL = o.peers.bundles;
    core::ContainerHolder::Container()->RegisterInstance(bundles);
}

// Takes the run down from its users to what they use. The report goes first, because its printer
// points to the sink inside the bridge. The session ends while the bridge still carries its log
// lines, and the engine goes after both.
HeadlessGame::~HeadlessGame() {
    Activate();
    State& s = *state_;
    // The session's end puts back what the start-up left in the process, with the console still
    // bridged; then the engine shuts down (closing its kept-alive connections a peer would wait for).
    s.report.reset();
    // The app's end as the store sees it: what it is paid from now on waits for the next start.
    if (auto* store = dynamic_cast<platform::store::ScriptedStore*>(s.options.store.get()))
        store->AppClosed();
    s.console.reset();
    // Stopped while the engine it was attached to still exists.
    if (s.analytics) s.analytics->Stop();
    s.session.reset();
    s.bridge.reset();
    s.engine.reset();
    // These hooks are static and would otherwise outlive the object, with callbacks that still
    // carry this run's content paths.
    core::MatchmakingSceneLoadingParameters::SetMatchMapSource(nullptr);
    core::ClientScenes::SetMapBuilder(nullptr);
    core::ClientScenes::SetMenuBuilder(nullptr);
    core::ClientScenes::SetBundleScenes({});
    matchnet::PhotonConnectionSettings::ClearLocalServer();
    menu::tutorial::UseInitialTutorial(false);
}

// Both calls are needed: the first selects the client's process-wide state, the second its engine.
// With only one of them, the state of one client would be used with the engine of another.
void HeadlessGame::Activate() {
    rt::ClientContext::SetCurrent(state_->options.client);
    state_->engine->MakeCurrent();
}

int HeadlessGame::client() const {
    return state_->options.client;
}

engine::Engine& HeadlessGame::engine() {
    return *state_->engine;
}

// The outcome is read from a static function, not from a member, so with several clients it
// belongs to the one that is current.
const core::StartUpOutcome& HeadlessGame::outcome() const {
    return core::InitializerBase::Outcome();
}

// False while the scene service is not registered, and also while a scene is loading, even if the
// current type already reads Menu. Update counts on this to tell a finished return to the menu
// from one still under way.
bool HeadlessGame::InMenu() const {
    auto scenes = core::ContainerHolder::Container()->Resolve<core::SceneManagerService>();
    return scenes && scenes->CurrentSceneType() == core::SceneType::Menu && !scenes->IsLoading();
}

int HeadlessGame::MatchesEnded() const {
    return state_->report->MatchesEnded();
}

const battle::HeadlessMatchReport& HeadlessGame::report() const {
    return *state_->report;
}

// With matches = 2, the count reaches 2 while the end screen is still up. InMenu is false then, so
// the player goes on pressing Next. Once the menu is in, playedAll_ turns true, the player is no
// longer updated, no third search starts, and the call returns false.
bool HeadlessGame::Update(double elapsed, double lastFrameSeconds, double wall) {
    State& s = *state_;
    s.progress->Update();
    if (s.options.adverts) s.options.adverts->Advance(lastFrameSeconds);
    const bool play = s.options.play || s.options.matches > 0;
    // Console lines wait for the start-up to complete, but run whether or not matches are being
    // played.
    if (s.console && outcome().IsComplete()) s.console->Update(elapsed, InMenu(), s.battleLoaded->loaded);
    if (play && outcome().IsComplete()) {
        // The report is updated first, so a match it finds ended in this frame already counts in
        // the check that follows. A negative wall is replaced by elapsed: elapsed = 12.5 with wall
        // = -1 passes 12.5 for both.
        s.report->Update(elapsed, wall < 0 ? elapsed : wall, lastFrameSeconds);
        playedAll_ = s.options.matches > 0 && s.report->MatchesEnded() >= s.options.matches && InMenu();
        // The menu's battle button once the menu is in, and Next on the end screens.
        if (!playedAll_ && !holdPlay_) s.player.Update(elapsed);
    }
    // A failed start-up ends the run too, but leaves playedAll_ false, so PlayedAll tells the
    // caller which of the two happened.
    return !playedAll_ && !outcome().IsFailed();
}

std::string HeadlessGame::IncompleteReason() const {
    return state_->progress->IncompleteReason();
}

std::string HeadlessGame::LastLoaded() const {
    return state_->progress->lastLoaded();
}

std::uint64_t HeadlessGame::AnalyticsDelivered() const {
    return state_->analytics ? state_->analytics->delivered() : 0;
}

std::size_t HeadlessGame::AnalyticsWaiting() const {
    return state_->analytics ? state_->analytics->waiting() : 0;
}

// Checks the two places where a command can wait, the buffer in memory and then the stored log.
// Without a command processor the answer is false, so before the start-up has registered one
// nothing counts as pending.
bool HeadlessGame::HasPendingCommands() const {
    auto container = core::ContainerHolder::Container();
    auto processor = container->Resolve<backend::CommandProcessor>();
    if (!processor) return false;
    if (!processor->RAMBuffer().commandsList->empty()) return true;
    auto storage = container->Resolve<backend::IStorage>();
    return storage && storage->IsHaveAnyCommands();
}

void HeadlessGame::SendCommandsAtOnce() {
    // A batch of one is full with its first command, and a timeout of 0 leaves no time to wait for
    // more. Unlike in the constructor, a missing configuration is passed over without an error.
    if (auto* config = engine::Resources::Load<backend::Config>(backend::Config::kResourcePath)) {
        config->CommandsBatchSize = 1;
        config->CommandsSyncTimeout = 0;
    }
}

}  // namespace fox::app

/*
 * Checks that ServerLogSink writes to the engine's console while no client is set, and that an
 * installed client receives the messages in place of the console.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/log/ServerLogSink.h"
#include "core/logging/EngineLogBridge.h"
#include "engine/core/Engine.h"
#include "engine/log/CaptureLogSink.h"

namespace fox::backend {
namespace {

TEST(ServerLogSink, EchoesToTheConsoleUntilALogClientIsInstalled) {
    engine::Engine::Options options;
    options.consoleToSpdlog = false;
    engine::Engine engine(options);
    auto console = std::make_shared<engine::CaptureLogSink>();
    engine.console().AddSink(console);
    core::ScopedEngineLog bridge(engine);

    ServerLogSink::LogInfo("SaveSystem", "one");
    // Exceptions reach the console as errors, info messages as plain log lines.
    ServerLogSink::LogException("Storage", "two");
    EXPECT_TRUE(console->Contains(engine::LogType::Log, "ServerLog: SaveSystem one"));
    EXPECT_TRUE(console->Contains(engine::LogType::Error, "ServerLog: Storage two"));

    std::vector<std::string> received;
    ServerLogSink::Set([&](ServerLogLevel level, std::string_view tag, std::string_view message) {
        received.push_back(std::to_string(static_cast<int>(level)) + " " + std::string(tag) + " " +
                           std::string(message));
    });
    console->Clear();
    ServerLogSink::LogError("SaveSystem", "three");
    // The sink is static and the lambda refers to a local vector, so it is taken out before that
    // vector goes away.
    ServerLogSink::Set(nullptr);
    // The 2 is the numeric value of the level that LogError passes on.
    EXPECT_EQ(received, (std::vector<std::string>{"2 SaveSystem three"}));
    EXPECT_TRUE(console->entries().empty());
}

}  // namespace
}  // namespace fox::backend

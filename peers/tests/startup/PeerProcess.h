#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "backend/signing/MessageCoder.h"
#include "cmake/TestPaths.h"
#include "core/logging/ConsoleLog.h"
#include "peers/backend/BackendPeer.h"

namespace fox::peers::testing {

// The back-end peer of the sample game's content in a process of its own: the test process keeps
// no thread of it (so that it may fork clients) and the peer may hold a signing key of its own. It
// keeps its players in `dataDir`, which the test may read once the peer has stopped.
class PeerProcess {
public:
    struct Options {
        std::filesystem::path dataDir{};
        bool developerMode = false;
        // The peer's signing key; the test process's key when not given.
        std::optional<std::string> authKey{};
    };

    explicit PeerProcess(const Options& options) {
        int control[2];
        int reply[2];
        if (::pipe(control) != 0 || ::pipe(reply) != 0) throw std::runtime_error("pipe failed");
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            ::close(control[1]);
            ::close(reply[0]);
            ::_exit(Serve(options, control[0], reply[1]));
        }
        ::close(control[0]);
        ::close(reply[1]);
        control_ = control[1];
        reply_ = reply[0];
        std::int32_t port = 0;
        if (!Read(port) || port <= 0) throw std::runtime_error("the back-end peer process did not start");
        url_ = "http://127.0.0.1:" + std::to_string(port) + "/api";
    }
    ~PeerProcess() { Stop(); }
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    const std::string& baseUrl() const { return url_; }
    // Away: every command batch is answered with status 503, the other requests as usual.
    void SetBatchesAway(bool away) { Send(away ? 'a' : 'b'); }
    // Stops serving and waits for the process to end.
    void Stop() {
        if (pid_ <= 0) return;
        Send('q');
        ::close(control_);
        ::close(reply_);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }

private:
    class QuietSink : public core::ILogSink {
    public:
        void Write(core::LogType type, std::string_view tag, std::string_view message,
                   const rt::Object*) override {
            if (type == core::LogType::Log) return;
            std::fprintf(stderr, "back-end peer process: %.*s %.*s\n", static_cast<int>(tag.size()),
                         tag.data(), static_cast<int>(message.size()), message.data());
        }
    };

    static int Serve(const Options& options, int control, int reply) {
        try {
            // Its definitions pages, read at the start, would fill the test's output.
            core::ConsoleLog::SetSink(std::make_shared<QuietSink>());
            if (options.authKey) backend::MessageCoder::SetAuthKey(*options.authKey);
            BackendPeer::Options peerOptions =
                BackendPeer::ContentOptions(std::filesystem::path(FOX_SOURCE_DIR) / "content");
            peerOptions.dataDir = options.dataDir;
            peerOptions.developerMode = options.developerMode;
            BackendPeer peer(peerOptions);
            const std::int32_t port = peer.Start();
            if (::write(reply, &port, sizeof port) != sizeof port) return 3;
            char command = 0;
            // The test process's end closes the pipe, which ends the peer too.
            while (::read(control, &command, 1) == 1 && command != 'q') {
                peer.ClearFaults();
                if (command == 'a') {
                    BackendFault away = BackendFault::WithStatus(503, "ProcessCommandsBatchRequest");
                    away.times = -1;
                    peer.AddFault(away);
                }
                const std::int32_t done = 1;
                if (::write(reply, &done, sizeof done) != sizeof done) return 3;
            }
            peer.Stop();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "back-end peer process: %s\n", e.what());
            return 4;
        }
        return 0;
    }
    void Send(char command) {
        if (::write(control_, &command, 1) != 1)
            throw std::runtime_error("the back-end peer process is gone");
        if (command == 'q') return;
        std::int32_t done = 0;
        if (!Read(done)) throw std::runtime_error("the back-end peer process did not answer");
    }
    bool Read(std::int32_t& value) {
        for (;;) {
            const ssize_t r = ::read(reply_, &value, sizeof value);
            if (r < 0 && errno == EINTR) continue;
            return r == static_cast<ssize_t>(sizeof value);
        }
    }

    pid_t pid_ = -1;
    int control_ = -1;
    int reply_ = -1;
    std::string url_;
};

}  // namespace fox::peers::testing

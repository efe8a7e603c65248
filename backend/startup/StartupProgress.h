#pragma once

#include <functional>
#include <optional>
#include <string>

#include "backend/requests/RequestFailure.h"
#include "engine/log/ILogSink.h"

namespace fox::backend::startup {

// The start-up as the runner prints it: its lists, its end, each scene change, a failed task, and
// each new reason a back-end request keeps failing for; at the end, why it did not complete. It
// reads the engine's console (on the main thread) and, once the login has begun, the request
// queue of the global container. Whether the start-up completed or failed is the initializer's
// outcome, not this printer's.
class StartupProgress : public engine::ILogSink {
public:
    // `error` is set for lines that report a failure; the text has the console's emphasis tags
    // taken out.
    using Printer = std::function<void(bool error, const std::string& text)>;

    explicit StartupProgress(Printer print);

    void Write(engine::LogType type, std::string_view tag, std::string_view message,
               const rt::Object*) override;
    // Once a frame: prints the request queue's latest failure when it is not the one printed last.
    void Update();
    // Why the start-up has not completed yet: the last request's failure (its status, code and
    // text), or the request still waiting for its reply; with no request to blame, "waiting at" the
    // start-up task that has not ended (empty without one).
    std::string IncompleteReason();

    // The initializer's outcome: the start-up completed.
    bool complete() const;
    // The last "successfully loaded" line.
    const std::string& lastLoaded() const { return lastLoaded_; }

private:
    void Print(bool error, const std::string& text);

    Printer print_;
    std::optional<RequestFailure> printed_;
    std::string lastLoaded_;
};

}  // namespace fox::backend::startup

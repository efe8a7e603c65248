#include "backend/startup/StartupProgress.h"

#include <cstdio>

#include "backend/login/LoginService.h"
#include "backend/requests/RequestQueue.h"
#include "backend/save/sqlite/Storage.h"
#include "core/di/ContainerHolder.h"
#include "core/startup/InitializerBase.h"
#include "engine/time/Time.h"

namespace fox::backend::startup {

namespace {

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The console's emphasis tags ("<b>", "<color=red>") are for the engine's console, not a terminal.
std::string Plain(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t end = text.find('>', i);
            if (end != std::string::npos && end - i <= 12) {
                i = end;
                continue;
            }
        }
        plain += text[i];
    }
    return plain;
}

// The queue, once the login has made it; asking earlier would make it before its time.
std::shared_ptr<RequestQueue> Queue() {
    auto container = core::ContainerHolder::Container();
    if (!container || !container->IsRegistred<LoginService>()) return nullptr;
    return container->Resolve<RequestQueue>();
}

}  // namespace

StartupProgress::StartupProgress(Printer print) : print_(std::move(print)) {}

void StartupProgress::Print(bool error, const std::string& text) {
    if (print_) print_(error, Plain(text));
}

bool StartupProgress::complete() const {
    return core::InitializerBase::Outcome().IsComplete();
}

void StartupProgress::Write(engine::LogType type, std::string_view, std::string_view message,
                            const rt::Object*) {
    const std::string m(message);
    // Branches that print alike stay apart: their order decides which one a message meets.
    // NOLINTNEXTLINE(bugprone-branch-clone)
    if (StartsWith(m, "Initialization task failed")) {
        Print(true, m);
    } else if (type == engine::LogType::Exception && !complete()) {
        // A task that throws instead of reporting its failure ends the start-up just the same.
        Print(true, core::StartUpOutcome::ThrewError(m));
    } else if (StartsWith(m, RequestQueue::kBadSignatureExplanation) ||
               m.ends_with(SQLiteSaveStorage::kKeptAsideLineEnd)) {
        // The player's unsent commands may be in the database kept aside: say where it went.
        Print(true, m);
    } else if ((!complete() &&
                (StartsWith(m, "failed to load manifest") || StartsWith(m, "failed to load bundle") ||
                 StartsWith(m, "shipped bundles to cache"))) ||
               StartsWith(m, "start-up list") || StartsWith(m, "Services initialization complete") ||
               StartsWith(m, "tutorial ") || StartsWith(m, "scene to load") ||
               m.find("successfully loaded") != std::string::npos ||
               m.find("load failed") != std::string::npos || m.find("rollback failed") != std::string::npos) {
        // The bundle manifest and the shipped bundles hold the start-up until they come.
        Print(type == engine::LogType::Error, m);
    }
    if (m.find("successfully loaded") != std::string::npos) lastLoaded_ = m;
}

void StartupProgress::Update() {
    if (complete()) return;
    const auto queue = Queue();
    if (!queue || !queue->LastFailure()) return;
    const RequestFailure& failure = *queue->LastFailure();
    if (printed_ && printed_->SameAs(failure)) return;
    printed_ = failure;
    Print(true, failure.ToString());
}

std::string StartupProgress::IncompleteReason() {
    const auto queue = Queue();
    if (queue && queue->LastFailure()) return queue->LastFailure()->ToString();
    if (!queue || queue->SequentialRequests().empty()) {
        // No request to blame: the start-up task it waits at.
        const auto& startUp = core::InitializerBase::StartUpQueue();
        const core::Task* waiting = startUp ? startUp->Waiting() : nullptr;
        return waiting ? "waiting at " + waiting->GetType().Name() : std::string();
    }
    const auto& head = *queue->SequentialRequests().front();
    if (!head.Loader) return "waiting to send " + head.Method;
    char waited[32];
    std::snprintf(waited, sizeof waited, "%.1f",
                  engine::Time::realtimeSinceStartupAsDouble() - head.LoadingBeginTimestamp);
    return "no reply to " + head.Method + " after " + waited + " s";
}

}  // namespace fox::backend::startup

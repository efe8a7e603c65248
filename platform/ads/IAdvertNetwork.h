#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Object.h"

namespace fox::platform::ads {

// How a shown advert ended, as the network reports it.
enum class ShowResult : std::int32_t { Failed = 0, Skipped = 1, Finished = 2 };
// The outcome's name ("Finished").
const char* NameOf(ShowResult result);

// The network's four callbacks.
class IAdvertListener {
public:
    virtual ~IAdvertListener() = default;
    virtual void OnAdReady(const std::string& placement) = 0;
    virtual void OnAdError(const std::string& message) = 0;
    virtual void OnAdStarted(const std::string& placement) = 0;
    virtual void OnAdFinished(const std::string& placement, ShowResult result) = 0;
};

// A rewarded video advert network: initialised once with the game's identifier, it says whether a
// placement has an advert ready, shows one, and reports the outcome to its listener later.
class IAdvertNetwork {
    FOX_INTERFACE(IAdvertNetwork, "Platform.IAdvertNetwork")
public:
    // The network holds the listener weakly: one that is gone hears nothing.
    virtual void Initialize(const std::string& gameId, bool testMode,
                            std::weak_ptr<IAdvertListener> listener) = 0;
    // The player the network's server callbacks name for the adverts shown from now on, as a
    // rewarded network's server-side verification takes it.
    virtual void SetUserId(const std::string& userId) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement) = 0;
};

}  // namespace fox::platform::ads

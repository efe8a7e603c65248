#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "backend/records/ProfileDTO.h"
#include "runtime/Guid.h"
#include "runtime/Object.h"

namespace fox::backend {

// A store that fetches and saves player profiles. Each operation reports once, through its callback,
// whether it succeeded and what it found.
class IProfileStorageCallback {
    FOX_INTERFACE(IProfileStorageCallback, "ServerShared.PlayerProfile.IProfileStorageCallback")
public:
    using ProfileCallback = std::function<void(bool, std::shared_ptr<S::ProfileDTO>)>;
    using ProfilesCallback = std::function<void(bool, std::vector<std::shared_ptr<S::ProfileDTO>>)>;
    using PutCallback = std::function<void(bool)>;

    virtual void Get(const rt::Guid& playerId, ProfileCallback callback) = 0;
    virtual void Get(const std::vector<rt::Guid>& playerId, ProfilesCallback callback) = 0;
    virtual void Put(const std::vector<std::shared_ptr<S::ProfileDTO>>& profiles, PutCallback callback) = 0;
};

}  // namespace fox::backend

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backend/login/LoginService.h"
#include "backend/utils/IPlayerIdProvider.h"
#include "core/contexts/CoreContextService.h"
#include "core/di/DependencyTable.h"
#include "shared-logic/records/NicknameChangedReason.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::shared {
class AccountInfoModule;
}

namespace fox::menu {

// Owns the player's nickname and avatar changes for every screen: a typed or social nickname goes to
// the rules cut to its length, an avatar chosen goes as a rules signal. At load it announces the
// player id, and a social name replaces the generated nickname until the rules took one. Loaded with
// the back-end services for the run.
class AccountInfoService final : public core::CoreContextService {
    FOX_CLASS(AccountInfoService, "Common.Core.Features.AccountInfo.AccountInfoService",
              core::CoreContextService)
    FOX_DEPENDENCIES(AccountInfoService, FOX_DEPENDENCY(_SharedLogic), FOX_DEPENDENCY(_RequestQueue),
                     FOX_DEPENDENCY(_LoginService))
public:
    ~AccountInfoService() override;

    void Load() override;
    void Unload() override;

    std::string Nickname() const;
    // The hyphenated form of the request queue's player id; empty before a login.
    std::string PlayerId() const;
    std::int32_t AvatarId() const;

    void ChangeNickname(const std::string& nickname, shared::NicknameChangedReason reason);
    void SetAvatarId(std::int32_t id);

private:
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    // The request queue, under the interface it registers itself as at the login.
    std::shared_ptr<backend::IPlayerIdProvider> _RequestQueue;
    std::shared_ptr<backend::LoginService> _LoginService;
    std::shared_ptr<shared::AccountInfoModule> _AccountInfoModule;
};

}  // namespace fox::menu

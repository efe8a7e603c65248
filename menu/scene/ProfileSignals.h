#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"

namespace fox::menu {

// Asks the account service for a nickname the player typed.
struct ChangeNicknameSignal {
    FOX_STRUCT(ChangeNicknameSignal, "Common.Core.Features.AccountInfo.ChangeNicknameSignal")
    std::string Nickname;
};

// The nickname sent to the rules after the length cut; Changed when the cut changed it.
struct ResultNicknameSignal {
    FOX_STRUCT(ResultNicknameSignal, "Common.Core.Features.AccountInfo.ResultNicknameSignal")
    std::string ResultNickname;
    bool Changed = false;
};

struct OpenAvatarPanelSignal {
    FOX_STRUCT(OpenAvatarPanelSignal, "Menu.Features.Avatar.OpenAvatarPanelSignal")
};

struct OpenLeaguesPanelSignal {
    FOX_STRUCT(OpenLeaguesPanelSignal, "Menu.Features.Leagues.OpenLeaguesPanelSignal")
};

}  // namespace fox::menu

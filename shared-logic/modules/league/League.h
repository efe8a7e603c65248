#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/modules/league/SubLeague.h"

namespace fox::shared {

// A league with its levels in definition order.
class League : public rt::Object {
    FOX_CLASS(League, "CommonProtocol.Sources.Data.Leagues.League", rt::Object)
public:
    std::int32_t Id = 0;
    rt::Nullable<std::string> Name;
    std::vector<std::shared_ptr<SubLeague>> SubLeagues;

    // "League: id {0} name {1}"
    std::string ToString() const override;
};

}  // namespace fox::shared

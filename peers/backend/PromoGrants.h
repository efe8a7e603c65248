#pragma once

#include <string>

#include "peers/backend/GrantCheck.h"
#include "runtime/Object.h"
#include "shared-logic/modules/promo/IPromoValidator.h"

namespace fox::peers {

class PromoCodes;

// A redeemed promo code (PromoModule_UsePromo) as the evidence of its bonus: backed only when the
// player holds an unredeemed activation of that code for exactly the command's function and
// parameter (PromoCodes::Redeemable); the rules' validator then claims it for the batch.
class PromoCodeEvidence : public GrantEvidence {
public:
    // `codes` null: no code backs anything.
    PromoCodeEvidence(PromoCodes* codes, const rt::Guid& player) : codes_(codes), player_(player) {}
    Backing Back(const GrantCommand& command, shared::SharedLogicCore& engine) override;

private:
    PromoCodes* codes_;
    rt::Guid player_;
};

// The back-end's promo check inside its rules: a code passes once per activation the player holds for
// that function and parameter, and the pass claims it for the batch; in developer mode anything else
// passes too, as developer mode backs every grant.
class PromoValidator final : public rt::Object, public shared::IPromoValidator {
    FOX_CLASS(PromoValidator, "Peers.Backend.PromoValidator", rt::Object, shared::IPromoValidator)
public:
    PromoValidator(PromoCodes& codes, bool developerMode) : codes_(codes), developerMode_(developerMode) {}
    bool Validate(const rt::Nullable<std::string>& promocode, const rt::Nullable<std::string>& function,
                  const rt::Nullable<std::string>& parameter, const rt::Guid& playerId) override;

private:
    PromoCodes& codes_;
    bool developerMode_;
};

}  // namespace fox::peers

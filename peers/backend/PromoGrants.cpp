/*
 * Checks a replayed promo redemption against the activations PromoCodes keeps, in two steps that
 * share one lookup. The evidence only asks whether a matching activation is left and uses nothing
 * up; the validator asks again and claims the one it finds, so a repeat in the same batch needs
 * another activation.
 */
#include "peers/backend/PromoGrants.h"

#include "peers/backend/PromoCodes.h"
#include "shared-logic/records/PromoModule_UsePromo.h"

namespace fox::peers {

Backing PromoCodeEvidence::Back(const GrantCommand& command, shared::SharedLogicCore&) {
    const auto* use = dynamic_cast<const S::PromoModule_UsePromo*>(command.read.record.get());
    if (!use) return Backing::No({});
    const std::string code = use->promocode.ValueOr(std::string());
    if (codes_ && codes_->Redeemable(player_, code, use->function.ValueOr(std::string()),
                                     use->parameter.ValueOr(std::string())))
        return Backing::Yes();
    return Backing::No("promo code activated for the player with that bonus");
}

bool PromoValidator::Validate(const rt::Nullable<std::string>& promocode,
                              const rt::Nullable<std::string>& function,
                              const rt::Nullable<std::string>& parameter, const rt::Guid& playerId) {
    const std::string code = promocode.ValueOr(std::string());
    if (codes_.Redeemable(playerId, code, function.ValueOr(std::string()),
                          parameter.ValueOr(std::string()))) {
        codes_.Claim(playerId, code);
        return true;
    }
    // Nothing is claimed here, so a pass by developer mode uses up no activation.
    return developerMode_;
}

}  // namespace fox::peers

FOX_TYPE(fox::peers::PromoValidator)

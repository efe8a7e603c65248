#pragma once

#include <memory>
#include <vector>

#include "backend/conflict/validation/ValidatorMessageCollection.h"
#include "backend/records/conflict/GlobalConflictState.h"
#include "runtime/Object.h"

namespace fox::backend::conflict {

// A check of a conflict definition: it appends its messages and returns true when the collection then
// holds no error at all (earlier checks' included). A part it must walk that is missing, and the
// faults each check names, end it with an exception.
class IGlobalConflictValidator {
    FOX_INTERFACE(IGlobalConflictValidator, "ServerShared.GlobalConflict.IGlobalConflictValidator")
public:
    virtual bool IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) = 0;
};

class ValidateBasics : public rt::Object, public IGlobalConflictValidator {
    FOX_CLASS(ValidateBasics, "ServerShared.GlobalConflict.ValidateBasics", rt::Object,
              IGlobalConflictValidator)
public:
    bool IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) override;
};

class ValidateBaseNodeForTeam : public rt::Object, public IGlobalConflictValidator {
    FOX_CLASS(ValidateBaseNodeForTeam, "ServerShared.GlobalConflict.ValidateBaseNodeForTeam", rt::Object,
              IGlobalConflictValidator)
public:
    bool IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) override;
};

class ValidateTeams : public rt::Object, public IGlobalConflictValidator {
    FOX_CLASS(ValidateTeams, "ServerShared.GlobalConflict.ValidateTeams", rt::Object,
              IGlobalConflictValidator)
public:
    bool IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) override;
};

class ValidateDonationBonusLevels : public rt::Object, public IGlobalConflictValidator {
    FOX_CLASS(ValidateDonationBonusLevels, "ServerShared.GlobalConflict.ValidateDonationBonusLevels",
              rt::Object, IGlobalConflictValidator)
public:
    bool IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) override;
};

class ValidateStages : public rt::Object, public IGlobalConflictValidator {
    FOX_CLASS(ValidateStages, "ServerShared.GlobalConflict.ValidateStages", rt::Object,
              IGlobalConflictValidator)
public:
    bool IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) override;
};

class ValidatePointOfInterest : public rt::Object, public IGlobalConflictValidator {
    FOX_CLASS(ValidatePointOfInterest, "ServerShared.GlobalConflict.ValidatePointOfInterest", rt::Object,
              IGlobalConflictValidator)
public:
    bool IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) override;
};

class ValidateQuests : public rt::Object, public IGlobalConflictValidator {
    FOX_CLASS(ValidateQuests, "ServerShared.GlobalConflict.ValidateQuests", rt::Object,
              IGlobalConflictValidator)
public:
    bool IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) override;
};

// Runs the seven checks in order; a check that ends with an exception adds one message naming it and
// the error, and the next one runs.
class GlobalConflictValidatorDummy : public rt::Object, public IGlobalConflictValidator {
    FOX_CLASS(GlobalConflictValidatorDummy, "ServerShared.GlobalConflict.GlobalConflictValidatorDummy",
              rt::Object, IGlobalConflictValidator)
public:
    GlobalConflictValidatorDummy();
    bool IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) override;

private:
    std::vector<std::shared_ptr<IGlobalConflictValidator>> validators_;
};

}  // namespace fox::backend::conflict

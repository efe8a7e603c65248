#pragma once

#include <memory>
#include <span>
#include <string>

#include "shared-logic/definitions/DefinitionsPages.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/DefsPage.h"
#include "shared-logic/definitions/records/LocalizationDef.h"

namespace fox::shared {

// The localization table, a container of its own with one list bound to the page "Localization".
class LocalizationDefContainer : public DefinitionsPages {
    FOX_CLASS(LocalizationDefContainer, "CorvidLib.SharedLogic.LocalizationDefContainer", DefinitionsPages)
public:
    std::shared_ptr<DefsList<shared::LocalizationDef>> LocalizationDef =
        DefsPage<shared::LocalizationDef>::NewList();

    std::span<const DefinitionsField> Fields() const override;
    void OnAfterDeserialize() override {}

    // The check of a new page against the old one: any localization page is accepted.
    static bool Validate(const std::string& oldPage, const std::string& newPage,
                         const LocalizationDefContainer& newDefinitions, std::string& error);
};

}  // namespace fox::shared

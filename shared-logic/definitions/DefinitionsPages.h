#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "shared-logic/definitions/DefinitionsField.h"
#include "shared-logic/definitions/IGameDefinitions.h"

namespace fox::shared {

// What the definitions loader needs of a container: its page-backed fields, in declaration order, and
// one expected hash per list (the original's private "<List>Hash" texts).
class DefinitionsPages : public rt::Object, public IGameDefinitions {
    FOX_CLASS(DefinitionsPages, "CorvidLib.SharedLogic.DefinitionsPages", rt::Object, IGameDefinitions)
public:
    virtual std::span<const DefinitionsField> Fields() const = 0;

    // The list field bound to a page, or null.
    const DefinitionsField* FindListField(std::string_view pageName) const;

    // The expected hash of the list field at `fieldIndex` (empty until one is set).
    const std::string& ExpectedHash(size_t fieldIndex) const;
    void SetExpectedHash(size_t fieldIndex, std::string hash);
    // The hash of the list as it is now: MD5 of its page form.
    std::string ComputeHash(size_t fieldIndex) const;
    // The page form of the list: its JSON text with the original library's default settings.
    std::string PageJson(size_t fieldIndex) const;

    // Every list's hash equals its expected hash (ordinal), in field order; false at the first that
    // does not.
    bool IsDefsCorrect() const;

private:
    std::vector<std::string> hashes_;
};

}  // namespace fox::shared

/*
 * Stores an expected hash for each list field and checks the lists against them. Hashes share the
 * index of Fields(), so the order of the field table must stay fixed during a container's life.
 * The check writes a list back to page text, hashes it and compares.
 */
#include "shared-logic/definitions/DefinitionsPages.h"

#include <stdexcept>

#include "shared-logic/definitions/json/PageJsonText.h"

namespace fox::shared {

namespace {
// Returned by reference for an index without a slot, so it has to outlive the call.
const std::string kNoHash;
}

const DefinitionsField* DefinitionsPages::FindListField(std::string_view pageName) const {
    for (const DefinitionsField& f : Fields())
        if (!f.IsMap && pageName == f.PageName) return &f;
    return nullptr;
}

const std::string& DefinitionsPages::ExpectedHash(size_t fieldIndex) const {
    return fieldIndex < hashes_.size() ? hashes_[fieldIndex] : kNoHash;
}

void DefinitionsPages::SetExpectedHash(size_t fieldIndex, std::string hash) {
    if (fieldIndex >= Fields().size() || Fields()[fieldIndex].IsMap)
        throw std::out_of_range("not a page list field");
    // The first call makes room for all fields; slots of map fields stay unused.
    if (hashes_.size() < Fields().size()) hashes_.resize(Fields().size());
    hashes_[fieldIndex] = std::move(hash);
}

std::string DefinitionsPages::PageJson(size_t fieldIndex) const {
    const DefinitionsField& f = Fields()[fieldIndex];
    if (f.IsMap) throw std::out_of_range("not a page list field");
    return f.WritePage(*f.Get(*this));
}

std::string DefinitionsPages::ComputeHash(size_t fieldIndex) const {
    return pagejson::PageHash(PageJson(fieldIndex));
}

bool DefinitionsPages::IsDefsCorrect() const {
    const std::span<const DefinitionsField> fields = Fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].IsMap) continue;
        // Works from the current records, so a record changed after loading shows up here.
        if (ComputeHash(i) != ExpectedHash(i)) return false;
    }
    return true;
}

}  // namespace fox::shared

FOX_TYPE(fox::shared::DefinitionsPages)

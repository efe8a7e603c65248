#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "backend/records/DefsData.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/definitions/DefinitionsLoader.h"

namespace fox::peers {

// The definitions the back-end peer runs the rules with and serves as pages: those of a content
// folder, until a newer set is published.
class PeerDefinitions {
public:
    // Empty definitions and no pages when `folder` is empty. std::runtime_error when a page of the
    // folder cannot be loaded.
    PeerDefinitions(const std::filesystem::path& folder, std::int32_t version);

    // The set served: a page for every table the definitions hold, with the version.
    const std::shared_ptr<S::DefsData>& Data() const { return data_; }
    const std::shared_ptr<shared::Definitions>& Rules() const { return rules_; }
    std::int32_t Version() const { return data_->Version; }
    // True once a set was published (replies to older clients carry it).
    bool Published() const { return published_; }

    // A newer set: its pages go over the folder's, and from now on the rules use them and they are
    // served. std::invalid_argument when the set is not newer, its lists differ in length or a page
    // cannot be loaded (nothing changes then).
    void Publish(const S::DefsData& newer);

private:
    std::vector<shared::DefinitionsPage> base_;  // the folder's pages
    std::shared_ptr<shared::Definitions> rules_;
    std::shared_ptr<S::DefsData> data_;
    bool published_ = false;
};

}  // namespace fox::peers

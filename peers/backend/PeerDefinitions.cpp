/*
 * Turns a folder of definition pages, and later published sets, into the rules object and the page
 * set that the peer hands out. The constructor loads the folder, writes the loaded tables back out
 * as page texts and keeps those as the base. Publish lays a newer set over that base and loads the
 * result into a fresh object. It replaces the current pair after the loader has accepted it, so a
 * refused set leaves the old pair in use.
 */
#include "peers/backend/PeerDefinitions.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "shared-logic/definitions/DefinitionsLoader.h"

namespace fox::peers {

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += (out.empty() ? "" : "; ") + line;
    return out;
}

// The pages of the tables the definitions hold, each once, in field order.
std::shared_ptr<S::DefsData> PagesOf(const shared::Definitions& defs, const std::set<std::string>& held,
                                     std::int32_t version) {
    auto data = std::make_shared<S::DefsData>();
    data->Version = version;
    std::set<std::string> done;
    const auto fields = defs.Fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        const auto& field = fields[i];
        // The insert stands last, so a field skipped for another reason does not mark its page as
        // done. With fields A, A, B and only A held, the result is the single page A.
        if (field.IsMap || !held.contains(field.PageName) || !done.insert(field.PageName).second) continue;
        data->PageName->push_back(std::string(field.PageName));
        data->Json->push_back(defs.PageJson(i));
    }
    return data;
}

}  // namespace

PeerDefinitions::PeerDefinitions(const std::filesystem::path& folder, std::int32_t version)
    : rules_(std::make_shared<shared::Definitions>()) {
    std::set<std::string> held;
    if (!folder.empty()) {
        const auto result = shared::DefinitionsLoader::LoadFolder(*rules_, folder);
        if (!result.Loaded)
            throw std::runtime_error("definitions of " + folder.string() +
                                     " not loaded: " + Joined(result.Errors));
        // All field names go in first and the missing pages come out after, which leaves the pages
        // the folder really had. Without a folder the set stays empty and no page is made.
        for (const auto& field : rules_->Fields()) held.insert(field.PageName);
        for (const std::string& missing : result.MissingPages) held.erase(missing);
    }
    data_ = PagesOf(*rules_, held, version);
    for (size_t i = 0; i < data_->PageName->size(); ++i)
        base_.push_back({*(*data_->PageName)[i], *(*data_->Json)[i], std::nullopt});
}

void PeerDefinitions::Publish(const S::DefsData& newer) {
    // An equal version is refused too: at version 5, a set numbered 5 throws and one numbered 6
    // goes on.
    if (newer.Version <= data_->Version)
        throw std::invalid_argument("published definitions must be newer than version " +
                                    std::to_string(data_->Version));
    const auto& names = newer.PageName;
    const auto& texts = newer.Json;
    if (names.IsNull() != texts.IsNull() || (names && names->size() != texts->size()))
        throw std::invalid_argument("published definitions need one text per page name");

    // Each set starts from the folder's pages, not from the set published before it. A page that
    // version 6 brought and version 7 lacks falls back to the folder's text.
    std::vector<shared::DefinitionsPage> pages = base_;
    if (names) {
        for (size_t i = 0; i < names->size(); ++i) {
            if ((*names)[i].IsNull() || (*texts)[i].IsNull())
                throw std::invalid_argument("published definitions hold a null page");
            pages.push_back({*(*names)[i], *(*texts)[i], std::nullopt});
        }
    }
    auto rules = std::make_shared<shared::Definitions>();
    const auto result = shared::DefinitionsLoader::UpdateDefinitions(*rules, pages);
    if (!result.Loaded)
        throw std::invalid_argument("published definitions not loaded: " + Joined(result.Errors));

    // The set goes out as it came: a client keeps its own tables for the pages it lacks, as the
    // rules here keep the folder's.
    data_ = std::make_shared<S::DefsData>(newer);
    // The copy above may throw, this move does not, so rules and data change together.
    rules_ = std::move(rules);
    published_ = true;
}

}  // namespace fox::peers

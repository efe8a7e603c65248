#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "shared-logic/definitions/DefinitionsPages.h"

namespace fox::shared {

// One delivered page: its name, its JSON text and, when the sender vouches for it, its hash.
struct DefinitionsPage {
    std::string Name;
    std::string Json;
    std::optional<std::string> ExpectedHash;
};

struct DefinitionsLoadResult {
    // True when every delivered page was read and applied.
    bool Loaded = false;
    // One line per page that was refused: "<page>: <reason>".
    std::vector<std::string> Errors;
    // Pages bound to a list that were not delivered (their lists stay as they were).
    std::vector<std::string> MissingPages;
};

// Fills definitions containers from pages.
//
// An update is all or nothing: every delivered page is read first, its hash computed (MD5 of the
// page form, DefinitionsPages::ComputeHash) and compared with the expected hash when one came with
// it, and the mapped pages are checked for null or repeated ids. A page that cannot be read, whose
// hash differs or that cannot be mapped is logged as an error with its name, and then nothing
// changes: the loaded definitions stay as they were. Otherwise each delivered page replaces its
// list, its expected hash becomes the one delivered (or the computed one), and the container
// rebuilds its maps. Never throws for bad pages.
class DefinitionsLoader {
public:
    // A later page of the same name replaces an earlier one. Logs "Page: <name> provided to defs." for
    // every list field and "Can't find page: attr.PageName <name>" (a warning) for those not delivered.
    static DefinitionsLoadResult UpdateDefinitions(DefinitionsPages& target,
                                                   std::span<const DefinitionsPage> pages);

    // The pages of a folder: "<PageName>.json" for each list field, and the expected hashes from
    // "hashes.json" (an object of page name to hash) when the folder has one.
    static DefinitionsLoadResult LoadFolder(DefinitionsPages& target, const std::filesystem::path& folder);

    // What `from` holds, for `to` (a container of the same type) to hold as its own, without reading
    // the pages again: copies of its lists' records, its expected hashes, and maps rebuilt from the
    // lists. Logs "Page: <name> provided to defs." for every list field, as an update does.
    // std::invalid_argument when the two are not of one type.
    static void CopyDefinitions(const DefinitionsPages& from, DefinitionsPages& to);

    static constexpr const char* kHashesFile = "hashes.json";
};

}  // namespace fox::shared

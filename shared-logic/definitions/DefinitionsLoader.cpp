/*
 * Fills a definitions container from page texts, from a folder or from another container.
 * LoadFolder gathers files and hashes into pages and hands them to UpdateDefinitions, which parses
 * into staged lists, checks them and only then writes to the target. Errors collect in the result,
 * so one run can report several bad pages. CopyDefinitions works on the records directly, with no
 * text or hashing. Both ways of filling end with OnAfterDeserialize, once the lists are in place.
 */
#include "shared-logic/definitions/DefinitionsLoader.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "core/logging/ConsoleLog.h"
#include "shared-logic/definitions/json/PageJsonException.h"
#include "shared-logic/definitions/json/PageJsonText.h"

namespace fox::shared {

namespace {

// A list that is parsed but not yet in force, with the hash of its rewritten form. Keeping it
// apart lets a later page fail without the target having changed.
struct Staged {
    std::shared_ptr<rt::Object> list;
    std::string hash;
};

void Refuse(DefinitionsLoadResult& result, const std::string& page, const std::string& reason) {
    result.Errors.push_back(page + ": " + reason);
}

// Reads a whole file within the page bound; nullopt when it is missing.
std::optional<std::string> ReadBoundedFile(const std::filesystem::path& path, std::string& error) {
    // With an error_code the filesystem calls report failure through ec instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot read " + path.string() + ": " + ec.message();
        // A failed read gives an empty text with `error` set, while nullopt means there is no
        // regular file. Callers have to test `error` before they use the text.
        return std::string();
    }
    // Checked before the file is opened, so an oversized file is not pulled into memory. A file of
    // exactly kMaxPageBytes still passes.
    if (size > pagejson::kMaxPageBytes) {
        error = "file of " + std::to_string(size) + " bytes exceeds the limit of " +
                std::to_string(pagejson::kMaxPageBytes);
        return std::string();
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A stream that could not be opened is neither good nor at its end, so that case is reported
    // here.
    if (!in.good() && !in.eof()) error = "cannot read " + path.string();
    return text;
}

}  // namespace

DefinitionsLoadResult DefinitionsLoader::UpdateDefinitions(DefinitionsPages& target,
                                                           std::span<const DefinitionsPage> pages) {
    DefinitionsLoadResult result;
    std::unordered_map<std::string, const DefinitionsPage*> byName;
    // The map holds pointers into the caller's span, which has to stay alive for the whole call.
    for (const DefinitionsPage& page : pages) byName[page.Name] = &page;

    const std::span<const DefinitionsField> fields = target.Fields();
    // One slot per field, under the same index as `fields`. A slot stays empty for a map, an
    // undelivered page or a refused page.
    std::vector<std::optional<Staged>> staged(fields.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        const DefinitionsField& field = fields[i];
        if (field.IsMap) continue;
        core::ConsoleLog::Write(core::LogType::Log,
                                std::string("Page: ") + field.PageName + " provided to defs.");
        const auto it = byName.find(field.PageName);
        if (it == byName.end()) {
            core::ConsoleLog::Write(core::LogType::Warning,
                                    std::string("Can't find page: attr.PageName ") + field.PageName);
            result.MissingPages.emplace_back(field.PageName);
            continue;
        }
        const DefinitionsPage& page = *it->second;
        try {
            Staged s;
            s.list = field.ParsePage(page.Json);
            // The hash covers the parsed list written out again, not the delivered text, so layout
            // does not matter: "[ ]" and "[]" both parse to an empty list and are hashed as "[]".
            s.hash = pagejson::PageHash(field.WritePage(*s.list));
            // A page that came without an expected hash is accepted once it parses.
            if (page.ExpectedHash && *page.ExpectedHash != s.hash) {
                Refuse(result, page.Name,
                       "hash mismatch: expected " + *page.ExpectedHash + ", the page gives " + s.hash);
                // Leaves the slot empty and goes on with the next field, so the remaining pages
                // are still checked.
                continue;
            }
            staged[i] = std::move(s);
        } catch (const std::exception& e) {
            // Whatever a record's own reading raises is a bad page too, never the caller's failure.
            Refuse(result, page.Name, e.what());
        }
    }

    // Mapped pages must map: no null and no repeated ids in the list that will be in force.
    for (const DefinitionsField& field : fields) {
        if (!field.IsMap) continue;
        for (size_t i = 0; i < fields.size(); ++i) {
            // Pairs a map with the list field of the same page name. The string_view makes this a
            // comparison of text, not of pointers.
            if (fields[i].IsMap || std::string_view(fields[i].PageName) != field.PageName) continue;
            // An undelivered page leaves its current list in force, so that list is the one
            // checked.
            const std::shared_ptr<rt::Object> list = staged[i] ? staged[i]->list : fields[i].Get(target);
            const std::string problem = field.CheckMappable(*list);
            if (!problem.empty()) Refuse(result, field.PageName, problem + " (" + field.FieldName + ")");
        }
    }

    // Up to here the target has only been read. A single error from parsing, hashing or mapping
    // stops the whole update, including the pages that were fine.
    if (!result.Errors.empty()) {
        for (const std::string& e : result.Errors)
            core::ConsoleLog::Write(core::LogType::Error,
                                    "Definitions page not loaded, definitions unchanged: " + e);
        return result;
    }
    for (size_t i = 0; i < fields.size(); ++i) {
        if (!staged[i]) continue;
        // Moves out only the list; the staged hash stays valid for the next statement.
        fields[i].Set(target, std::move(staged[i]->list));
        // The lookup cannot fail, since a slot is filled only for a page found in byName.
        target.SetExpectedHash(i, byName.at(fields[i].PageName)->ExpectedHash.value_or(staged[i]->hash));
    }
    // Has to follow the last Set, because the container rebuilds its maps from the lists it then
    // holds.
    target.OnAfterDeserialize();
    // Missing pages do not prevent success: with three list fields and one good page delivered,
    // Loaded is true and MissingPages has two names.
    result.Loaded = true;
    return result;
}

void DefinitionsLoader::CopyDefinitions(const DefinitionsPages& from, DefinitionsPages& to) {
    // One type means one field table, so index i names the same field in both containers.
    if (&from.GetType() != &to.GetType())
        throw std::invalid_argument("definitions of " + from.GetType().FullName() + " cannot fill " +
                                    to.GetType().FullName());
    const std::span<const DefinitionsField> fields = to.Fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        const DefinitionsField& field = fields[i];
        if (field.IsMap) continue;
        core::ConsoleLog::Write(core::LogType::Log,
                                std::string("Page: ") + field.PageName + " provided to defs.");
        field.Set(to, field.CopyPage(*field.Get(from)));
        // Carries over the stored hash instead of computing one, so a later IsDefsCorrect on the
        // copy measures against the same value as on the source.
        to.SetExpectedHash(i, from.ExpectedHash(i));
    }
    to.OnAfterDeserialize();
}

DefinitionsLoadResult DefinitionsLoader::LoadFolder(DefinitionsPages& target,
                                                    const std::filesystem::path& folder) {
    std::vector<DefinitionsPage> pages;
    DefinitionsLoadResult failed;

    std::unordered_map<std::string, std::string> hashes;
    std::string error;
    // The hash file is optional. Without it `hashes` stays empty and the pages go on without an
    // expected hash.
    if (std::optional<std::string> text = ReadBoundedFile(folder / kHashesFile, error)) {
        try {
            // Turns a read failure into the exception used for bad content, so one handler records
            // both.
            if (!error.empty()) throw PageJsonException(error);
            const nlohmann::json j = pagejson::ParseBounded(*text);
            if (!j.is_object()) throw PageJsonException("expected an object of page names to hashes");
            for (const auto& [name, value] : j.items()) {
                if (!value.is_string()) throw PageJsonException("the hash of " + name + " is not a text");
                hashes[name] = value.get<std::string>();
            }
        } catch (const PageJsonException& e) {
            Refuse(failed, kHashesFile, e.what());
        }
    }

    for (const DefinitionsField& field : target.Fields()) {
        if (field.IsMap) continue;
        // `error` is shared by all the reads; text left from an earlier file would get this page
        // refused.
        error.clear();
        std::optional<std::string> text =
            ReadBoundedFile(folder / (std::string(field.PageName) + ".json"), error);
        // An absent file is no error here. UpdateDefinitions lists the page in MissingPages and
        // logs the warning.
        if (!text) continue;
        if (!error.empty()) {
            Refuse(failed, field.PageName, error);
            continue;
        }
        DefinitionsPage page{field.PageName, std::move(*text), std::nullopt};
        if (auto h = hashes.find(field.PageName); h != hashes.end()) page.ExpectedHash = h->second;
        pages.push_back(std::move(page));
    }

    // A file that could not be read ends the load before UpdateDefinitions runs, so the target is
    // untouched and this result names no missing pages.
    if (!failed.Errors.empty()) {
        for (const std::string& e : failed.Errors)
            core::ConsoleLog::Write(core::LogType::Error,
                                    "Definitions page not loaded, definitions unchanged: " + e);
        return failed;
    }
    return UpdateDefinitions(target, pages);
}

}  // namespace fox::shared

/*
 * Keeps an account's name and avatar: it builds the default state with a randomly drawn two-word
 * name, accepts new names that pass its checks, and stores avatar ids that arrive as signals.
 * OnInjected must run with a signal bus before avatar signals are heard, and State must exist
 * before a name or avatar is stored. Name lengths are counted in UTF-16 units by walking the UTF-8
 * text sequence by sequence.
 */
#include "shared-logic/modules/account/AccountInfoModule.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "runtime/Format.h"
#include "shared-logic/rules/calls/ModuleClassOf.h"
#include "shared-logic/signals/SetAvatarIdSharedLogicSignal.h"

namespace fox::shared {

namespace {

// Length of one UTF-8 sequence from its lead byte, and its length in UTF-16 units (the original
// counted characters of UTF-16 text).
struct Sequence {
    std::size_t bytes;
    std::size_t units;
};
// Needs at < text.size(). Lead byte 0x41 gives 1 byte, 0xC3 gives 2, 0xE2 gives 3 and 0xF0 gives
// 4; a stray continuation byte such as 0x80 counts as one byte, so a walk always moves on.
Sequence SequenceAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t bytes = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
    // Shortens a sequence that the text breaks off, so a walk cannot pass the end; a four-byte one
    // cut this way counts as one unit.
    if (at + bytes > text.size()) bytes = text.size() - at;
    return {bytes, bytes == 4 ? std::size_t{2} : std::size_t{1}};
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Sequence s = SequenceAt(text, at);
        at += s.bytes;
        units += s.units;
    }
    return units;
}

// First letter upper case, the rest lower case (ASCII letters; others stay as they are).
std::string TitleForm(std::string word) {
    for (std::size_t i = 0; i < word.size(); ++i) {
        char& c = word[i];
        if (i == 0 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (i > 0 && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return word;
}

}  // namespace

AccountInfoModule::~AccountInfoModule() = default;

AccountInfoModuleState& AccountInfoModule::Checked() const {
    if (!State) throw rt::NullReferenceException();
    return *State;
}

void AccountInfoModule::OnInjected() {
    if (!_SignalBus) return;
    _links.Reset();
    _links += _SignalBus->Subscribe<&AccountInfoModule::OnSetAvatarId>(this);
}

void AccountInfoModule::MakeDefaultState() {
    State = std::make_shared<AccountInfoModuleState>();
    State->Username = GenerateNickname();
    State->AvatarId = 0;
    State->NicknameChangedReasons = AccountInfoModuleState::ReasonSet{NicknameChangedReason::Generated};
    State->IAPCount = 0;
}

std::string AccountInfoModule::DrawWord(bool adjective) {
    std::vector<std::string> words;
    if (_NicknamesGenerationDefs) {
        for (const auto& row : *_NicknamesGenerationDefs) {
            if (!row) continue;
            const rt::Nullable<std::string>& word = adjective ? row->Adjective : row->Noun;
            if (word && !word->empty()) words.push_back(*word);
        }
    }
    if (!_RandomModule) throw rt::NullReferenceException();
    // The draw happens even over an empty table, as the generator's sequence must not depend on it;
    // no word is then an empty word.
    const auto chosen = _RandomModule->ChooseByRandom(words, [](const std::string&) { return 1; });
    return chosen ? TitleForm(*chosen) : std::string();
}

std::string AccountInfoModule::GenerateNickname() {
    // Drawn in its own statement because the operands of + have no fixed evaluation order, and the
    // order decides which draw each word gets. "BRAVE" and "fox" give "BraveFox".
    std::string adjective = DrawWord(true);
    return adjective + DrawWord(false);
}

bool AccountInfoModule::CheckSize(const rt::Nullable<std::string>& name) {
    // At least three units after trimming: "ab" fails with 2, while one four-byte character and a
    // letter pass with 3.
    return name && !name->empty() && Utf16Length(rt::TrimSpace(*name)) > 2;
}

bool AccountInfoModule::CheckInvalidSymbols(const rt::Nullable<std::string>& name) {
    return name && !name->empty() && rt::TrimSpace(*name).find('\'') == std::string_view::npos;
}

std::string AccountInfoModule::TrimName(const std::string& name) {
    return CutToUtf16Units(name, 12);
}

// Eleven ASCII letters and a four-byte character make 13 units; with a limit of 12 the walk stops
// at 11 and returns the letters alone.
std::string AccountInfoModule::CutToUtf16Units(const std::string& name, std::size_t limit) {
    if (Utf16Length(name) <= limit) return name;
    std::size_t at = 0;
    std::size_t units = 0;
    while (at < name.size()) {
        const Sequence s = SequenceAt(name, at);
        // A character that needs two units is not split: it is left out whole.
        if (units + s.units > limit) break;
        at += s.bytes;
        units += s.units;
    }
    return name.substr(0, at);
}

// A refused name returns silently, before State is looked at. An accepted one is stored as passed,
// since only the checks work on the trimmed form.
void AccountInfoModule::SetUsername(const rt::Nullable<std::string>& username, NicknameChangedReason reason) {
    if (!CheckSize(username) || !CheckInvalidSymbols(username)) return;
    AccountInfoModuleState& s = Checked();
    s.Username = username;
    if (!s.NicknameChangedReasons) s.NicknameChangedReasons.Emplace();
    s.NicknameChangedReasons->insert(reason);
}

void AccountInfoModule::OnSetAvatarId(const SetAvatarIdSharedLogicSignal& signal) {
    Log("Set avatar {0}", signal.AvatarId);
    Checked().AvatarId = signal.AvatarId;
}

template const rt::Type& calls::ModuleClass<AccountInfoModule>();

}  // namespace fox::shared

FOX_TYPE(fox::shared::AccountInfoModule)

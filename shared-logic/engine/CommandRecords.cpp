/*
 * Looks up command record descriptions by command code. The table is built once, on first use, and
 * both the full listing and the search read that same constant data.
 */
#include "shared-logic/engine/CommandRecords.h"

#include <algorithm>
#include <vector>

#include "shared-logic/serialization/Serializer.h"

namespace fox::shared {
namespace {

template <class R>
CommandRecordInfo Entry() {
    Serializer::RegisterType<R>();
    return CommandRecordInfo{CommandCode::CodeByName(rt::TypeOf<R>().Name()), &rt::TypeOf<R>(),
                             [](const rt::Object& record) {
                                 // The reference cast throws std::bad_cast if the object is not an
                                 // R, so a wrong pairing never yields JSON.
                                 return platform::ToJsonString(dynamic_cast<const R&>(record));
                             }};
}

std::vector<CommandRecordInfo> Build() {
    return std::vector<CommandRecordInfo>{
    };
}

const std::vector<CommandRecordInfo>& Table() {
    static const std::vector<CommandRecordInfo> table = Build();
    return table;
}

}  // namespace

std::span<const CommandRecordInfo> CommandRecords::All() { return Table(); }

const CommandRecordInfo* CommandRecords::Find(int32_t code) {
    const std::vector<CommandRecordInfo>& table = Table();
    // Were two names ever to share a code, the later one would win.
    auto it = std::find_if(table.rbegin(), table.rend(), [code](const CommandRecordInfo& e) { return e.Code == code; });
    // Points into the static table, so the caller must not free it; null means no entry has this
    // code.
    return it == table.rend() ? nullptr : &*it;
}

}  // namespace fox::shared

/*
 * Holds an adjective and a noun as separate nullable texts; the record has no Id, and joining the
 * words is left to the code that uses it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

class NicknamesGenerationDef : public rt::Object {
    FOX_CLASS(NicknamesGenerationDef, "CorvidLib.SharedLogic.NicknamesGenerationDef", rt::Object)
public:
    rt::Nullable<std::string> Adjective;
    rt::Nullable<std::string> Noun;
    FOX_RECORD(NicknamesGenerationDef, FOX_KEY(0, Adjective), FOX_KEY(1, Noun))
};

}  // namespace fox::shared

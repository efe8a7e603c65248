/*
 * Holds one league level with its scores and nullable name. It has no Id: the base is rt::Object,
 * and key 0 is the league number.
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

class LeagueDef : public rt::Object {
    FOX_CLASS(LeagueDef, "CorvidLib.SharedLogic.LeagueDef", rt::Object)
public:
    int32_t League = 0;
    int32_t Level = 0;
    int32_t Scores = 0;
    rt::Nullable<std::string> Name;
    FOX_RECORD(LeagueDef, FOX_KEY(0, League), FOX_KEY(1, Level), FOX_KEY(2, Scores), FOX_KEY(3, Name))
};

}  // namespace fox::shared

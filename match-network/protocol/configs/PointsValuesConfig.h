/*
 * Holds a table from point kind to PointData and describes it as a one-field record under its own
 * config key. The table can be null, which is a different state from an empty one.
 */
#pragma once

#include <utility>

#include "match-network/protocol/configs/IConfig.h"
#include "match-network/protocol/configs/PointData.h"
#include "platform/codec/Record.h"
#include "runtime/Dictionary.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/PointType.h"

namespace fox::matchnet::match {

// What each kind of points is worth.
class PointsValuesConfig : public rt::Object, public IConfig {
    FOX_CLASS(PointsValuesConfig, "GameServerProtocol.Sources.Data.Configs.PointsValuesConfig", rt::Object,
              IConfig)
public:
    using ValuesMap = rt::Dictionary<shared::protocol::PointType, PointData>;
    static constexpr const char* ConfigKey = "PointsValues";

    PointsValuesConfig() = default;
    // Takes the table by value and moves it in, so a caller that passes a temporary pays for no
    // copy.
    explicit PointsValuesConfig(rt::Nullable<ValuesMap> dictionary) : Dictionary(std::move(dictionary)) {}

    rt::Nullable<ValuesMap> Dictionary;
    FOX_RECORD(PointsValuesConfig, FOX_KEY(0, Dictionary))
};

}  // namespace fox::matchnet::match

/*
 * Carries the bounds of three early-player ramps and one battle count as a flat record of seven
 * floats, with no arithmetic of its own.
 */
#pragma once

#include <cstdint>

#include "match-network/protocol/configs/IConfig.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// The early-player ramp: each From/To pair is interpolated by the player's early experience.
class TenderConfig : public rt::Object, public IConfig {
    FOX_CLASS(TenderConfig, "GameServerProtocol.Sources.Data.Configs.TenderConfig", rt::Object, IConfig)
public:
    // Keeps the Config suffix, unlike the sibling keys Spawn and Time, so the key can't be derived
    // by one naming rule.
    static constexpr const char* ConfigKey = "TenderConfig";

    float ProtectionFrom = 0.0f;
    float ProtectionTo = 0.0f;
    float DamageBuffFrom = 0.0f;
    float DamageBuffTo = 0.0f;
    // The one field without a From/To partner.
    float MaxBattles = 0.0f;
    float AccuracyDropModFrom = 0.0f;
    float AccuracyDropModTo = 0.0f;
    FOX_RECORD(TenderConfig, FOX_KEY(0, ProtectionFrom), FOX_KEY(1, ProtectionTo), FOX_KEY(2, DamageBuffFrom),
               FOX_KEY(3, DamageBuffTo), FOX_KEY(4, MaxBattles), FOX_KEY(5, AccuracyDropModFrom),
               FOX_KEY(6, AccuracyDropModTo))
};

}  // namespace fox::matchnet::match

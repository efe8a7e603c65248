/*
 * Gives names for sounds as compile-time C strings, together with three functions that hand out
 * lists of footstep names by const reference. The text of a constant is what has to match
 * elsewhere, not its identifier, and a changed text breaks that match without a compile error. The
 * control point entries are matched as request ids by ControlPointsAudioController, which answers
 * with tracks of other names.
 */
#pragma once

#include <string>
#include <vector>

namespace fox::services::audio {

// The track names that gameplay sound code plays.
struct SoundId {
    static constexpr const char* None = "";
    static constexpr const char* MusicGame = "MusicGame";
    static constexpr const char* MusicMenu = "MusicMenu";
    static constexpr const char* ButtonClick = "ButtonClick";
    static constexpr const char* Death = "Death";
    static constexpr const char* Grenade_Explosion = "Grenade_Explosion";
    static constexpr const char* Grenade_Get = "Grenade_Get";
    static constexpr const char* Grenade_Hit_Concrete = "Grenade_Hit_Concrete";
    static constexpr const char* Grenade_Hit_Metal = "Grenade_Hit_Metal";
    static constexpr const char* Grenade_Hit_Wood = "Grenade_Hit_Wood";
    static constexpr const char* Grenade_Throw = "Grenade_Throw";
    // The identifier and its text differ here: the text has an underscore between Bullet and Hit,
    // so it can't be derived from the constant's name.
    static constexpr const char* BulletHit_Body = "Bullet_Hit_Body";
    static constexpr const char* BulletHit_Concrete = "Bullet_Hit_Concrete";
    static constexpr const char* BulletHit_Metal = "Bullet_Hit_Metal";
    static constexpr const char* BulletHit_Wood = "Bullet_Hit_Wood";
    static constexpr const char* Knife_Hit_Miss = "Knife_Hit_Miss";
    static constexpr const char* Knife_Hit_Body = "Knife_Hit_Body";
    static constexpr const char* Knife_Hit_Concrete = "Knife_Hit_Concrete";
    static constexpr const char* Knife_Hit_Metal = "Knife_Hit_Metal";
    static constexpr const char* Knife_Hit_Wood = "Knife_Hit_Wood";
    static constexpr const char* Unit_ArmorDestroyed = "Unit_ArmorDestroyed";
    // ControlPointsAudioController::Create turns this id into a processor that ticks with
    // "CP_Process".
    static constexpr const char* ControlPoint_CaptureStart = "ControlPoint_CaptureStart";
    static constexpr const char* ControlPoint_CapturePause = "ControlPoint_CapturePause";
    static constexpr const char* ControlPoint_CaptureFinish_Allies = "ControlPoint_CaptureFinish_Allies";
    static constexpr const char* ControlPoint_CaptureFinish_Enemies = "ControlPoint_CaptureFinish_Enemies";
    // Create has no case for the two neutral ids, so a request with either one gets the silent
    // processor and ends a running capture tick.
    static constexpr const char* ControlPoint_BecomesNeutral_Allies = "ControlPoint_BecomesNeutral_Allies";
    static constexpr const char* ControlPoint_BecomesNeutral_Enemies = "ControlPoint_BecomesNeutral_Enemies";
    static constexpr const char* AidKit_Tick = "AidKit_Tick";
    static constexpr const char* AidKit_Use = "AidKit_Use";

    // The footstep variants, filled on first use.
    static const std::vector<std::string>& Footsteps_Concrete();
    static const std::vector<std::string>& Footsteps_Metal();
    static const std::vector<std::string>& Footsteps_Wood();
};

}  // namespace fox::services::audio

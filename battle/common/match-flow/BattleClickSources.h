/*
 * Ties each battle button class to one signal type by deriving it from ui::ButtonSignalSource; the
 * classes add only their type declaration. FOX_BATTLE_CLICK_SOURCES lists the same pairs as an
 * X-macro, so code that needs something per button can expand the list instead of repeating the
 * names. A signal may have more than one source: NextClickSignal has two buttons, and
 * AimClickSignal has a button and a double tap.
 */
#pragma once

#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/EndGameSignals.h"
#include "battle/common/signals/LeaveSignals.h"
#include "battle/common/signals/RewardSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/weapons/ShootViews.h"
#include "ui/signals/ButtonSignalSource.h"
#include "ui/signals/DoubleTouchSignalSource.h"

namespace fox::battle {

// The click sources whose signals the battle declares, as (class, signal); with the interface's
// own (FOX_UI_CLICK_SOURCES) and equipment::SelectEquipmentButton they are every button of the game.
#define FOX_BATTLE_CLICK_SOURCES(X)                                   \
    X(AcceptEquipmentSignalSource, AcceptEquipmentClickSignal)        \
    X(AimSignalSourceButton, weapons::AimClickSignal)                 \
    X(AnimationSpeedUpButton, rewards::UIAnimationSpeedUp)            \
    X(BackSourceButton, BackClickSignal)                              \
    X(CancelLeaveButton, CancelLeaveClickSignal)                      \
    X(DefaultEquipmentButton, equipment::DefaultEquipmentClickSignal) \
    X(EquipmentSelectionIntentButton, EquipmentSelectionIntentSignal) \
    X(ForceLeaveButton, ForceLeaveClickSignal)                        \
    X(NextButton, NextClickSignal)                                    \
    X(NextSourceButton, NextClickSignal)                              \
    X(ShootSignalSourceButton, weapons::ShootClickSignal)             \
    X(SpawnIntentButton, SpawnIntentSignal)

// A button takes three matching entries: its class here, its row in FOX_BATTLE_CLICK_SOURCES and
// its FOX_TYPE line in Types.cpp. The signal in the row has to be the one in the base class.
class AcceptEquipmentSignalSource final : public ui::ButtonSignalSource<AcceptEquipmentClickSignal> {
    // The text name is independent of the C++ namespace, so moving or renaming the class does not
    // change it. The last argument repeats the base class and has to follow it.
    FOX_CLASS(AcceptEquipmentSignalSource, "UI.Buttons.AcceptEquipmentSignalSource",
              ui::ButtonSignalSource<AcceptEquipmentClickSignal>)
};
// Shares its signal with AimDoubleTouchSignalSource, so a listener cannot tell from the signal's
// type whether the button or the double tap was used.
class AimSignalSourceButton final : public ui::ButtonSignalSource<weapons::AimClickSignal> {
    FOX_CLASS(AimSignalSourceButton, "UI.Buttons.AimSignalSourceButton",
              ui::ButtonSignalSource<weapons::AimClickSignal>)
};
class AnimationSpeedUpButton final : public ui::ButtonSignalSource<rewards::UIAnimationSpeedUp> {
    FOX_CLASS(AnimationSpeedUpButton, "UI.Buttons.AnimationSpeedUpButton",
              ui::ButtonSignalSource<rewards::UIAnimationSpeedUp>)
};
class BackSourceButton final : public ui::ButtonSignalSource<BackClickSignal> {
    FOX_CLASS(BackSourceButton, "UI.Buttons.BackSourceButton", ui::ButtonSignalSource<BackClickSignal>)
};
class CancelLeaveButton final : public ui::ButtonSignalSource<CancelLeaveClickSignal> {
    FOX_CLASS(CancelLeaveButton, "UI.Buttons.CancelLeaveButton",
              ui::ButtonSignalSource<CancelLeaveClickSignal>)
};
class DefaultEquipmentButton final : public ui::ButtonSignalSource<equipment::DefaultEquipmentClickSignal> {
    FOX_CLASS(DefaultEquipmentButton, "UI.Buttons.DefaultEquipmentButton",
              ui::ButtonSignalSource<equipment::DefaultEquipmentClickSignal>)
};
class EquipmentSelectionIntentButton final : public ui::ButtonSignalSource<EquipmentSelectionIntentSignal> {
    FOX_CLASS(EquipmentSelectionIntentButton, "UI.Buttons.EquipmentSelectionIntentButton",
              ui::ButtonSignalSource<EquipmentSelectionIntentSignal>)
};
class ForceLeaveButton final : public ui::ButtonSignalSource<ForceLeaveClickSignal> {
    FOX_CLASS(ForceLeaveButton, "UI.Buttons.ForceLeaveButton", ui::ButtonSignalSource<ForceLeaveClickSignal>)
};
// Has the same signal as NextSourceButton but is a type of its own. An expansion of the list that
// defines something per signal would therefore define it twice for NextClickSignal; key such code
// by class.
class NextButton final : public ui::ButtonSignalSource<NextClickSignal> {
    FOX_CLASS(NextButton, "UI.Buttons.NextButton", ui::ButtonSignalSource<NextClickSignal>)
};
class NextSourceButton final : public ui::ButtonSignalSource<NextClickSignal> {
    FOX_CLASS(NextSourceButton, "UI.Buttons.NextSourceButton", ui::ButtonSignalSource<NextClickSignal>)
};
class ShootSignalSourceButton final : public ui::ButtonSignalSource<weapons::ShootClickSignal> {
    FOX_CLASS(ShootSignalSourceButton, "UI.Buttons.ShootSignalSourceButton",
              ui::ButtonSignalSource<weapons::ShootClickSignal>)
};
class SpawnIntentButton final : public ui::ButtonSignalSource<SpawnIntentSignal> {
    FOX_CLASS(SpawnIntentButton, "UI.Buttons.SpawnIntentButton", ui::ButtonSignalSource<SpawnIntentSignal>)
};

// A double tap on the look area toggles aiming.
class AimDoubleTouchSignalSource final : public ui::DoubleTouchSignalSource<weapons::AimClickSignal> {
    // Not a ButtonSignalSource and not in FOX_BATTLE_CLICK_SOURCES, so code that expands the list
    // has to deal with this class separately.
    FOX_CLASS(AimDoubleTouchSignalSource, "UI.Buttons.AimDoubleTouchSignalSource",
              ui::DoubleTouchSignalSource<weapons::AimClickSignal>)
};

}  // namespace fox::battle

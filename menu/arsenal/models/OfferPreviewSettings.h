/*
 * Holds the tunable numbers of the offer preview and hands three of them to the model fitting
 * through IRendererEncapsulatorData.
 */
#pragma once

#include "battle/construction/RendererEncapsulator.h"
#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "runtime/Object.h"

namespace fox::menu {

// How the shop offer's preview fits its model, and where the point stands while a doll is shown.
class OfferPreviewSettings final : public core::Settings, public battle::IRendererEncapsulatorData {
    FOX_CLASS(OfferPreviewSettings, "Gameplay.Features.Settings.OfferPreviewSettings", core::Settings,
              battle::IRendererEncapsulatorData)
public:
    // These initial values are what the preview works with when there is no settings service to
    // load tuned ones.
    engine::Vector2 _referenceSize{1, 1};
    engine::Vector2 _sizeFactors{1, 1};
    engine::Vector3 _relativeOffset;
    // Not part of the fitting interface: OnDollDelivered writes it straight to the point's local
    // position.
    engine::Vector3 UnitOffset;
    FOX_TUNING_ASSET(OfferPreviewSettings, FOX_TUNING_FIELD(_referenceSize), FOX_TUNING_FIELD(_sizeFactors),
                     FOX_TUNING_FIELD(_relativeOffset), FOX_TUNING_FIELD(UnitOffset))

    engine::Vector2 ReferenceSize() const override { return _referenceSize; }
    engine::Vector2 SizeFactors() const override { return _sizeFactors; }
    engine::Vector3 RelativeOffset() const override { return _relativeOffset; }
};

}  // namespace fox::menu

/*
 * Spawns a pooled arrow for each hit and lets it fade. OnInjected has to run first: it takes the
 * settings, finds the panel and builds the pool, and until that has succeeded Show does nothing.
 * Show asks the rotation processor for one angle, which sets both the arrow's turn and its scale,
 * then starts a tween that lowers the alpha to zero and hands the arrow back to the pool. The
 * variant index is carried over from one arrow to the next.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "battle/common/ui/GameUiService.h"
#include "battle/hud/feedback/DamageUiRotationProcessor.h"
#include "battle/hud/feedback/FeedbackViews.h"
#include "core/di/IDependent.h"
#include "core/logging/ILogger.h"
#include "core/pools/ObjectPool.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/settings/SettingsGameService.h"
#include "core/settings/records/ScreenDamageArrowSettings.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenRunner.h"

namespace fox::battle::hud {

// The screen arrows of one panel (TPanel: the body's or the armour's): each turned once towards its
// attacker, drawn in the next sprite variant, wider the more it points sideways, and faded out; at most
// MaxArrowCount at once.
template <class TPanel>
class ReceiveScreenDamageArrowController final : public rt::Object, public core::IDependent {
    FOX_INLINE_CLASS(ReceiveScreenDamageArrowController, TypeName(), rt::Object, core::IDependent)
    FOX_DEPENDENCIES(ReceiveScreenDamageArrowController, FOX_DEPENDENCY(_UiService),
                     FOX_DEPENDENCY(_ResourceLoader), FOX_DEPENDENCY(_SettingsService),
                     FOX_DEPENDENCY(_Logger))

public:
    ReceiveScreenDamageArrowController(std::shared_ptr<IDamageUiRotationProcessor> rotationProcessor,
                                       std::string templatePath)
        : _RotationProcessor(std::move(rotationProcessor)), _TemplatePath(std::move(templatePath)) {}

    // The settings come first because the pool takes its MaxArrowCount from them, and the panel
    // comes before the arrow because it supplies the parents. A missing panel or arrow template
    // leaves _Pool null, which Show and Idle both check.
    void OnInjected() override {
        if (_SettingsService)
            if (auto settings = _SettingsService->template GetSettings<core::ScreenDamageArrowSettings>())
                _DamageArrowSettings = std::move(settings);
        auto* panel = _UiService ? _UiService->template GetPanel<TPanel>() : nullptr;
        if (!panel) {
            if (_Logger) _Logger->LogError("Cant find DamageArrowsPanel");
            return;
        }
        _RootTransform = engine::Ref<engine::Transform>(panel->transform());
        // Without a RootAreaView under the panel, the pool is given the panel's own transform
        // instead.
        _PoolRoot = engine::Ref<RootAreaView>(
            panel->gameObject()->template GetComponentInChildren<RootAreaView>(true));
        auto* arrow = _ResourceLoader ? _ResourceLoader->template LoadResource<DamageArrowView>(_TemplatePath)
                                      : nullptr;
        if (arrow)
            _Pool = std::make_shared<core::ObjectPool<DamageArrowView>>(
                _DamageArrowSettings->MaxArrowCount, arrow,
                _PoolRoot ? _PoolRoot->transform() : _RootTransform.get());
    }

    void Show(engine::Transform* receiver, engine::Transform* source) {
        if (!_Pool || !receiver || !source) return;
        const float angle = _RotationProcessor->Process(*source, *receiver);
        DamageArrowView* arrow = _Pool->Spawn(_RootTransform.get());
        if (!arrow) return;
        ++_Shown;
        const auto& s = *_DamageArrowSettings;
        arrow->SetArrowAlpha(s.StartIntensity);
        arrow->transform()->set_localRotation(arrow->transform()->localRotation() *
                                              engine::Quaternion::AngleAxis(angle, engine::Vector3::forward));
        arrow->SetSpriteBy(_CurrentVariantIndex);
        const int variants = arrow->VariantsCount();
        // With 3 variants the index runs 0, 1, 2, 0. With none it just counts on, which avoids a
        // modulo by zero.
        _CurrentVariantIndex =
            variants > 0 ? (_CurrentVariantIndex + 1) % variants : _CurrentVariantIndex + 1;
        // The absolute sine treats left and right alike: 0 or 180 degrees gives FromScale, 90 or
        // -90 gives ToScale, and 30 gives the scale halfway between.
        arrow->transform()->set_localScale(engine::Vector3::Lerp(
            s.FromScale, s.ToScale, engine::Mathf::Abs(engine::Mathf::Sin(angle * engine::Mathf::Deg2Rad))));
        // The callbacks run on later frames, when the arrow may be gone, so each tests this
        // reference before using it.
        engine::Ref<DamageArrowView> held(arrow);
        // The fade starts from the arrow's current alpha, so StartIntensity must already have been
        // applied.
        engine::Tweens::Float(arrow->ArrowAlpha(), 0.0f, s.FadeTime,
                              [held](float alpha) {
                                  if (held) held->SetArrowAlpha(alpha);
                              })
            ->SetLink(arrow->gameObject())
            .OnComplete([pool = std::weak_ptr(_Pool), held] {
                // The weak pointer keeps a running fade from extending the pool's life: once the
                // pool is released, lock returns null and nothing is recycled.
                if (auto p = pool.lock(); p && held) p->Recycle(held.get());
            });
    }

    int CurrentVariantIndex() const { return _CurrentVariantIndex; }
    // The arrows shown so far.
    std::size_t Shown() const { return _Shown; }
    std::size_t Idle() const { return _Pool ? _Pool->IdleCount() : 0; }

private:
    static const char* TypeName() {
        // Built once for each TPanel and kept, so the returned pointer stays valid after the call.
        static const std::string name =
            "Gameplay.Feedback.ReceiveScreenDamageArrowController`1[" + rt::TypeOf<TPanel>().FullName() + "]";
        return name.c_str();
    }

    std::shared_ptr<IDamageUiRotationProcessor> _RotationProcessor;
    std::string _TemplatePath;
    std::shared_ptr<GameUiService> _UiService;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoader;
    std::shared_ptr<core::SettingsGameService> _SettingsService;
    std::shared_ptr<core::ILogger> _Logger;
    // Starts as a default instance, so OnInjected and Show have an object to read even when the
    // service or its record is missing.
    std::shared_ptr<core::ScreenDamageArrowSettings> _DamageArrowSettings =
        std::make_shared<core::ScreenDamageArrowSettings>();
    engine::Ref<engine::Transform> _RootTransform;
    engine::Ref<RootAreaView> _PoolRoot;
    // Shared with the fades, which may outlive this controller by a frame.
    std::shared_ptr<core::ObjectPool<DamageArrowView>> _Pool;
    int _CurrentVariantIndex = 0;
    std::size_t _Shown = 0;
};

}  // namespace fox::battle::hud

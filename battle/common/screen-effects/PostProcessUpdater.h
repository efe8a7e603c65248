#pragma once

#include <memory>
#include <vector>

#include "battle/common/cameras/IPostProcessUpdater.h"
#include "battle/common/settings/PostProcessSettings.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "match-network/protocol/model/CameraDataGroup.h"
#include "runtime/Object.h"
#include "ui/post-process/FGGamePostProcessController.h"

namespace fox::battle {

// The local player's health and hit effects on the colour correction of the first-person cameras:
// desaturation as health falls, an aberration flash on hits that decays, a fade of the flash on
// death and a final cut at the end of the match. The camera service owns it and ticks it on the
// physics step.
class PostProcessUpdater final : public rt::Object, public cameras::IPostProcessUpdater {
    FOX_CLASS(PostProcessUpdater, "GamePlay.Aberrations.PostProcessUpdater", rt::Object,
              cameras::IPostProcessUpdater)

public:
    using Controllers = std::vector<engine::Ref<ui::FGGamePostProcessController>>;

    PostProcessUpdater(Controllers controllers, std::shared_ptr<PostProcessSettings> settings,
                       std::shared_ptr<matchnet::protocol::CameraDataGroup> dataGroup);
    ~PostProcessUpdater();
    PostProcessUpdater(const PostProcessUpdater&) = delete;
    PostProcessUpdater& operator=(const PostProcessUpdater&) = delete;

    void AddAberration(float value) override { _AberrationValue += value; }
    void SetAberration(float value) override { _AberrationValue = value; }
    // Clamped to 0..MaxDesaturation unless forced; stays until a tick sees health change.
    void SetDesaturation(float value, bool forced) override;
    // For good: nothing shows after it.
    void CutAllEffects() override;
    // Fades the flash out over FadeDuration; ticking stops until FadeAllEffects is cleared.
    void FadeAllEffect() override;
    // One physics step.
    void Tick() override;

    bool FadeAllEffects() const { return _FadeAllEffects; }
    void SetFadeAllEffects(bool value) override { _FadeAllEffects = value; }
    float AberrationModA() const override { return _PostProcessSettings->AberrationModA; }

    // Written directly by the camera service on resurrection and when respawn unlocks.
    float _AberrationValue = 0.0f;
    float _DesaturationValue = 0.0f;
    bool _CutAllEffects = false;

private:
    void ForEach(void (*apply)(ui::ColorCorrectionModule&, float), float value) const;

    Controllers _PostProcessController;
    std::shared_ptr<PostProcessSettings> _PostProcessSettings;
    std::shared_ptr<matchnet::protocol::CameraDataGroup> _dataGroup;
    bool _FadeAllEffects = false;
    std::shared_ptr<engine::Tween> fadeTween_;
};

}  // namespace fox::battle

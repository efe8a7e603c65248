#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Text.h"

namespace fox::menu::tutorial {

// A short fading line of a tutorial: fades in, holds for the asked time, fades out. A new one while
// another shows first takes the old one out in half the fade time, from wherever its fade stands, so
// the text never changes while it can be read.
class TutorialAnnouncement final : public engine::MonoBehaviour {
    FOX_CLASS(TutorialAnnouncement, "Tutorial.TutorialAnnouncement", engine::MonoBehaviour)
public:
    engine::Ref<engine::Text> _Text;
    float _FadeTime = 0.5f;

    void Awake() override;
    void Show(const std::string& text, float duration);
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Text); }

    bool Showing() const { return _Showing; }

private:
    engine::Coroutine Open(std::string text, float duration);
    void SetAlpha(float alpha);
    float Alpha() const;

    bool _Showing = false;
    std::optional<engine::CoroutineHandle> _Routine;
};

}  // namespace fox::menu::tutorial

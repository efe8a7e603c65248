#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Text.h"

namespace fox::ui::qm {

// A label that counts up the whole seconds of scaled time since its start.
class TimerController : public engine::MonoBehaviour {
    FOX_CLASS(TimerController, "QM.UI.TimerController", engine::MonoBehaviour)
public:
    engine::Ref<engine::Text> _Text;
    std::string _Zero = "0";

    // Replaces a running timer; an inactive object starts none.
    void StartAscendingTimer();
    void StopTimer();
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Text); }

private:
    engine::Coroutine TimerAscendingEnumerator();

    engine::CoroutineHandle _TimerRoutine;
};

}  // namespace fox::ui::qm

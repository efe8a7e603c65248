#pragma once

#include <gtest/gtest.h>

#include "backend/tests/support/QueueEventsTest.h"
#include "core/ui/GenericMessageBoxScreen.h"
#include "core/ui/Gui.h"
#include "core/ui/ScreenTemplates.h"
#include "engine/scene/GameObject.h"

namespace fox::backend::testing {

// A queue with a screen manager (and its templates) in the global container; the processor under test is
// added by each test.
class EventsTest : public QueueEventsTest {
protected:
    EventsTest() {
        core::RegisterScreenTemplates(engine().resources());
        gui = engine::GameObject::Create("Gui")->AddComponent<core::Gui>();
        container().RegisterInstance<core::Gui>(core::ShareEngineObject(gui));
    }

    template <class T>
    T& MakeProcessor() {
        T* p = engine::GameObject::Create("BackendEventProcessor")->AddComponent<T>();
        step().Step();
        return *p;
    }
    std::vector<core::GenericMessageBoxScreen*> Dialogs() const {
        return gui->ScreensOf<core::GenericMessageBoxScreen>();
    }

    core::Gui* gui = nullptr;
};

}  // namespace fox::backend::testing

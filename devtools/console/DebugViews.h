#pragma once

#include <string>

#include "core/logging/ConsoleLog.h"
#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace fox::devtools {

// Logs its object's activation and deactivation, with the object as context.
class ActivityLoggerView final : public engine::MonoBehaviour {
    FOX_CLASS(ActivityLoggerView, "ActivityLoggerView", engine::MonoBehaviour)
public:
    void OnEnable() override {
        core::ConsoleLog::Log("Object " + gameObject()->name() + " is <b><color=green>Enabled</color></b>",
                              gameObject());
    }
    void OnDisable() override {
        core::ConsoleLog::Log("Object " + gameObject()->name() + " is <b><color=red>Disabled</color></b>",
                              gameObject());
    }
};

// The number of its object's direct children, kept only outside play (the scene editor's edit mode).
class ChildrenCounter final : public engine::MonoBehaviour {
    FOX_CLASS(ChildrenCounter, "ChildrenCounter", engine::MonoBehaviour)
public:
    int Count = 0;

    void Update() override {
        if (!engine::Application::Current().isPlaying()) Count = transform()->childCount();
    }
};

// An editor marker on a field: the scene editor draws a button labelled ButtonLabel that calls the
// method MethodName.
struct ButtonAttribute {
    std::string MethodName;
    std::string ButtonLabel;
};

}  // namespace fox::devtools

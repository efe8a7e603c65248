/*
 * Supplies controllers that record their calls and signals that carry a unit id, for tests of code
 * that drives controllers. Recorders append their name, a space and the call to a shared list, so
 * comparing one vector checks both who was called and in what order.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/common/units/controllers/IDataGroupController.h"
#include "battle/common/units/controllers/INeedShutDown.h"
#include "runtime/IDisposable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::battle::testing {

using Trace = std::vector<std::string>;

// A controller that writes each call, with its name, into a trace.
class Recorder : public rt::Object, public IDataGroupController {
    FOX_INLINE_CLASS(Recorder, "Tests.Recorder", rt::Object, IDataGroupController)
public:
    // The trace is borrowed, so it has to outlive the recorder and whatever may still call it, a
    // late Dispose included.
    Recorder(std::string name, Trace* trace) : Name(std::move(name)), _Trace(trace) {}
    void UpdateController() override { Write("update"); }
    void FixedUpdateController() override { Write("fixed"); }
    void LateUpdateController() override { Write("late"); }
    void Initialize() override { Write("init"); }
    void Write(const std::string& what) { _Trace->push_back(Name + " " + what); }

    std::string Name;

protected:
    Trace* _Trace;
};

// Recorders of distinct exact types.
template <int N>
class RecorderOf : public Recorder {
    FOX_INLINE_CLASS(RecorderOf, TypeName(), Recorder)
public:
    using Recorder::Recorder;

private:
    // The static string exists once per N, so the returned pointer stays valid after the call;
    // RecorderOf<2> reports "Tests.RecorderOf2".
    static const char* TypeName() {
        static const std::string name = "Tests.RecorderOf" + std::to_string(N);
        return name.c_str();
    }
};

// One that can be disposed and shut down.
class Closable final : public Recorder, public rt::IDisposable, public INeedShutDown {
    FOX_INLINE_CLASS(Closable, "Tests.Closable", Recorder, rt::IDisposable, INeedShutDown)
public:
    using Recorder::Recorder;
    void Dispose() override { Write("dispose"); }
    void ShutDown() override { Write("shutdown"); }
};

// A value signal addressed by its Data.
struct UnitSignal {
    FOX_INLINE_STRUCT(UnitSignal, "Tests.UnitSignal")
    std::shared_ptr<shared::protocol::IdIntData> Data;
    std::string Text;
};

// A class signal addressed by its Data.
class UnitObjectSignal final : public rt::Object {
    FOX_INLINE_CLASS(UnitObjectSignal, "Tests.UnitObjectSignal", rt::Object)
public:
    explicit UnitObjectSignal(std::int32_t id) : Data(std::make_shared<shared::protocol::IdIntData>(id)) {}
    std::shared_ptr<shared::protocol::IdIntData> Data;
};

// To(10, "x") addresses unit 10 with the text "x". A default-constructed UnitSignal has null Data
// instead, and so no id.
inline UnitSignal To(std::int32_t id, std::string text = {}) {
    return UnitSignal{std::make_shared<shared::protocol::IdIntData>(id), std::move(text)};
}

}  // namespace fox::battle::testing

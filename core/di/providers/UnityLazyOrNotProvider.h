#pragma once

#include <memory>
#include <string>

#include "core/di/providers/UnityProviderSupport.h"
#include "core/logging/ConsoleLog.h"

namespace fox::core {

// One engine object T per registration, made at registration unless lazy and made again once the
// engine has destroyed it; never built up. `Derived` says how: `Stored()` is the T kept as an asset
// (null when there is none), `MissingWarning()` the warning before a new T is made instead (none when
// empty), `CreateNew()` that new T, and `Kept(T*)` what else the kept T needs.
template <class T, class Derived>
class UnityLazyOrNotProvider : public IObjectProvider<T> {
public:
    std::shared_ptr<T> GetObject(Container&) override {
        if (!_instance) {
            {
                ResolutionGuard guard(this, rt::TypeOf<T>().FullName());
                Create();
            }
            ResolutionGuard::NoteInstanceStored();
        }
        return ShareEngineObject(_instance);
    }

protected:
    // The derived constructor calls it once its own fields are set.
    void CreateUnlessLazy(bool lazyInit) {
        if (!lazyInit) Create();
    }
    void Kept(T*) {}

private:
    void Create() {
        Derived& self = static_cast<Derived&>(*this);
        T* made = self.Stored();
        if (!made) {
            if (const std::string warning = self.MissingWarning(); !warning.empty())
                ConsoleLog::Write(LogType::Warning, warning);
            made = self.CreateNew();
        }
        _instance = engine::Ref<T>(made);
        self.Kept(made);
    }

    engine::Ref<T> _instance;
};

}  // namespace fox::core

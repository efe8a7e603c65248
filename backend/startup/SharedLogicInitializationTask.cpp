#include "backend/startup/SharedLogicInitializationTask.h"

#include <string>

#include "core/data/IDataProvider.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/engine/ISharedLogic.h"
#include "shared-logic/engine/SharedLogicCore.h"

namespace fox::backend::startup {

void SharedLogicInitializationTask::Run() {
    if (!_Container) return Fail(core::detail::MissingDependency<core::Container>(*this, "_Container"));
    if (!_UserProfile) return Fail(core::detail::MissingDependency<S::UserProfile>(*this, "_UserProfile"));
    auto provider = _Container->Resolve<core::IDataProvider<shared::Definitions>>();
    if (!provider || !provider->Data()) {
        return Fail(core::detail::MissingDependency<core::IDataProvider<shared::Definitions>>(
            *this, "IDataProvider<Definitions>"));
    }
    core::AutoCompletedTask::Run();
}

void SharedLogicInitializationTask::AutoCompletedRun() {
    auto definitions = _Container->Resolve<core::IDataProvider<shared::Definitions>>()->Data();
    auto logic = std::make_shared<shared::SharedLogicCore>(_UserProfile, definitions, nullptr);
    logic->OnLogMessage.Add([](const std::string&) {});
    _Container->RegisterInstance<shared::ISharedLogic>(logic);
}

}  // namespace fox::backend::startup

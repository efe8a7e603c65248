#include "services/startup/ServicesStartupEntries.h"

#include <memory>

#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "services/assets/AssetBundleService.h"

namespace fox::services::startup {

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    return {
        {"AssetBundleService",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<core::RegisterAndLoadServiceTask<assets::AssetBundleService>>());
         }},
    };
}

}  // namespace fox::services::startup

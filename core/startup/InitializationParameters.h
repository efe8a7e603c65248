#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/tasks/TaskList.h"

namespace fox::core {

// Every start-up, loading and unloading list, each one table of named entries in its fixed order.
// The entries whose tasks core itself holds are bound here; the layers above bind theirs by entry
// name from their own registration functions (core cannot name them). An entry nobody has bound is
// left out of the lists it belongs to. Each property builds a new list of new task objects.
class InitializationParameters {
public:
    using TaskFactory = std::function<std::shared_ptr<Task>()>;

    enum class List {
        BaseTasks,
        BackendWithServices,
        ChooseSceneForLoad,
        MenuInitializationTasks,
        MenuUnloadTasks,
        MatchmakingInitializationTasks,
        MatchmakingUnloadTasks,
        GameInitializationTasks,
        GameUnloadTasks,
        OfflineInitializerTasks,
        FirstStartTasks,
    };

    static TaskList BaseTasks();
    static TaskList BackendWithServices();
    static TaskList ChooseSceneForLoad();
    static TaskList MenuInitializationTasks();
    static TaskList MenuUnloadTasks();
    static TaskList MatchmakingInitializationTasks();
    static TaskList MatchmakingUnloadTasks();
    static TaskList GameInitializationTasks();
    static TaskList GameUnloadTasks();
    // Logs "Add services!", then the back-end entries and the offline battle's own.
    static TaskList OfflineInitializerTasks();
    // The match-making scene's tutorial list of the first start.
    static TaskList FirstStartTasks();
    static TaskList Build(List list);

    // Binds (or rebinds) an entry; std::invalid_argument for a name no list has, or a null factory.
    static void Bind(std::string_view entry, TaskFactory factory);
    // Back to the binding core gives the entry (none for the entries of higher layers).
    static void Unbind(std::string_view entry);
    static bool IsBound(std::string_view entry);
    // A new task of the entry; null when it is not bound.
    static std::shared_ptr<Task> Create(std::string_view entry);

    // The entry names of a list in order, bound or not; the offline list without its log line.
    static std::vector<std::string> Entries(List list);
    // The entries of a list that are left out for want of a binding, in list order.
    static std::vector<std::string> UnboundEntries(List list);
    // Every list's unbound entries, each name once, for the start-up log.
    static std::vector<std::string> UnboundEntries();
    static const char* ListName(List list);
};

}  // namespace fox::core

#pragma once

#include <string>
#include <vector>

namespace fox::engine {

class GameObject;

// A loaded scene as the engine keeps it; game code sees it through the Scene value.
struct SceneData {
    int handle = 0;
    std::string name;
    std::string path;
    int buildIndex = -1;
    bool isLoaded = false;
    bool unloading = false;
    bool dontDestroyOnLoad = false;  // the scene of objects that survive single-mode loads
    std::vector<GameObject*> roots;
};

}  // namespace fox::engine

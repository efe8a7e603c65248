#pragma once

#include <string>
#include <vector>

namespace fox::engine {

class Engine;
class GameObject;
struct SceneData;

// A loaded scene by value: a handle that stays comparable after the scene is gone, when it
// reports itself invalid.
class Scene {
public:
    Scene() = default;
    Scene(Engine* engine, int handle) : engine_(engine), handle_(handle) {}

    // Loaded (an unloaded scene still answers its name, path and build index).
    bool IsValid() const;
    bool isLoaded() const;
    const std::string& name() const;
    const std::string& path() const;
    int buildIndex() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    int handle() const { return handle_; }

    friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }
    friend bool operator!=(const Scene& a, const Scene& b) { return a.handle_ != b.handle_; }

    SceneData* data() const;

private:
    Engine* engine_ = nullptr;
    int handle_ = 0;
};

}  // namespace fox::engine

#pragma once

#include <functional>
#include <utility>

namespace fox::services::analytics {

// A battle value computed at its first reading and kept for the battle, so that the end records repeat
// what the start saw; with the cache disabled it is computed at every reading.
template <class T>
class CachedFunc {
public:
    CachedFunc() = default;
    explicit CachedFunc(std::function<T()> func, bool disableCache = false)
        : _Func(std::move(func)), _DisableCache(disableCache) {}

    T Invoke() {
        if (_IsCached && !_DisableCache) return _Value;
        _Value = _Func ? _Func() : T{};
        _IsCached = true;
        return _Value;
    }
    void ResetCache() { _IsCached = false; }

private:
    std::function<T()> _Func;
    bool _DisableCache = false;
    T _Value{};
    bool _IsCached = false;
};

}  // namespace fox::services::analytics

/*
 * Ties an object to a cleanup callback that runs on Dispose or when the guard goes out of scope.
 * Moving a guard passes on both the object and the duty to clean it up.
 */
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

namespace fox::shared {

// Hands its object to the removal callback once, at the first Dispose (or at destruction).
template <class T>
class ObjectScopeGuard {
public:
    using Remove = std::function<void(T&)>;

    ObjectScopeGuard(T obj, Remove removeObject)
        : _removeObject(std::move(removeObject)), _obj(std::move(obj)) {}
    ObjectScopeGuard(const std::function<T()>& create, Remove removeObject)
        : _removeObject(std::move(removeObject)), _obj(create()) {}
    ObjectScopeGuard(ObjectScopeGuard&& other) noexcept
        : _removeObject(std::move(other._removeObject)),
          _obj(std::move(other._obj)),
          _disposed(other._disposed) {
        // A moved-from optional still holds a value, so it is reset, and the flag keeps the
        // source's destructor from running the callback too.
        other._obj.reset();
        other._disposed = true;
    }
    ObjectScopeGuard& operator=(ObjectScopeGuard&&) = delete;
    ObjectScopeGuard(const ObjectScopeGuard&) = delete;
    ObjectScopeGuard& operator=(const ObjectScopeGuard&) = delete;
    ~ObjectScopeGuard() { Dispose(); }

    T& Obj() {
        if (_disposed) throw std::logic_error("Cannot access a disposed object.");
        return *_obj;
    }

    void Dispose() {
        if (_disposed) return;
        // Set before the callback, so a Dispose call made from inside it returns at once.
        _disposed = true;
        if (_removeObject && _obj) _removeObject(*_obj);
        _obj.reset();
    }

    bool Disposed() const { return _disposed; }

private:
    Remove _removeObject;
    std::optional<T> _obj;
    bool _disposed = false;
};

}  // namespace fox::shared

#pragma once

#include <concepts>
#include <stdexcept>

#include "base/lifetime.h"

namespace korvalen {

// A weak reference to a scene object, a component or anything else that is a Lifetime. It turns null when its target is
// destroyed, and following it then throws instead of touching freed memory. T may be incomplete until it is assigned.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _watcher(target ? Lifetime::Watcher(*target) : Lifetime::Watcher()) {}
    Handle(T& target) : Handle(&target) {}

    template <class Derived>
        requires std::convertible_to<Derived*, T*>
    Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    T* Get() const { return _watcher.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_watcher.IsAlive()) throw std::logic_error("followed a handle that is empty or dead");
        return *_target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    Lifetime::Watcher _watcher;
};

}  // namespace korvalen

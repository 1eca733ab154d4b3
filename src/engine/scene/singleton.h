#pragma once

#include "engine/scene/scene_object.h"

namespace korvalen {

// A manager is brought up by whoever needs it first, through its own Init.
class IManager {
public:
    virtual void Init() = 0;

protected:
    ~IManager() = default;
};

// The base of a component of which the process has one. The first to wake is the instance for as long as it lives;
// a second destroys its own object.
template <class T>
class Singleton : public Component {
public:
    // Empty before the manager wakes and after it is destroyed.
    static const Handle<T>& Instance() { return _instance; }

protected:
    // An override calls this first, and goes on only if IsInstance.
    void Awake() override {
        if (_instance) return Object().Destroy();
        _instance = static_cast<T*>(this);
    }

    bool IsInstance() const { return _instance.Get() == this; }

private:
    friend T;
    Singleton() = default;

    static inline Handle<T> _instance;
};

}  // namespace korvalen

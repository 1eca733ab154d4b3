#pragma once

#include <memory>
#include <utility>

namespace korvalen {

// Marks how long something exists, so that callbacks, subscriptions and handles can end with it.
// Derive from it or hold one as a member. A lifetime and its watchers belong to one thread.
class Lifetime {
public:
    // Sees a lifetime end without prolonging it. A default watcher has already seen the end.
    class Watcher {
    public:
        Watcher() = default;
        explicit Watcher(const Lifetime& lifetime) : _token(lifetime._token) {}

        bool IsAlive() const { return !_token.expired(); }
        bool Watches(const Lifetime& lifetime) const { return IsAlive() && _token.lock() == lifetime._token; }

    private:
        std::weak_ptr<char> _token;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    // Wraps a callback so that it does nothing once this lifetime has ended.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [watcher = Watcher(*this), callback = std::move(callback)](auto&&... arguments) mutable {
            if (watcher.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    // Only something that ends its own lifetime early, such as a destroyed scene object, can be asked this in time.
    bool HasEnded() const { return !_token; }

    // Ends everything that is tied to this lifetime and begins a new one.
    void Renew() { _token = std::make_shared<char>(); }

protected:
    void EndLifetime() { _token.reset(); }

private:
    std::shared_ptr<char> _token = std::make_shared<char>();
};

}  // namespace korvalen

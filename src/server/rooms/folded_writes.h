#pragma once

#include <functional>
#include <map>
#include <optional>

#include "base/lifetime.h"

namespace korvalen::server {

// Writes the newest value of each key, or that it has none, one write of a key at a time: while one is on its way,
// later values wait and fold into one, so that a key that changes fast has at most two writes in the queue. The write
// calls its last argument once it has ended, however it ended. One thread only.
template <class Key, class Value>
class FoldedWrites {
public:
    using Write = std::function<void(const Key&, const std::optional<Value>&, std::function<void()>)>;

    explicit FoldedWrites(Write write) : _write(std::move(write)) {}

    void Set(const Key& key, std::optional<Value> value) {
        const auto [pending, isNew] = _pending.try_emplace(key);
        pending->second = {std::move(value), true};
        if (isNew) Start(key);
    }

    bool IsWriting(const Key& key) const { return _pending.contains(key); }

private:
    struct Pending {
        std::optional<Value> value;
        bool isDue = false;
    };

    void Start(const Key& key) {
        Pending& pending = _pending.at(key);
        pending.isDue = false;
        _write(key, pending.value, _lifetime.Guard([this, key] {
            const auto written = _pending.find(key);
            if (written->second.isDue) return Start(key);
            _pending.erase(written);
        }));
    }

    Write _write;
    std::map<Key, Pending> _pending;
    Lifetime _lifetime;
};

}  // namespace korvalen::server

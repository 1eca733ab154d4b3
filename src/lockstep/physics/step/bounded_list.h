#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace korvalen::lockstep {

// A list on the stack that costs nothing for the room it does not use. What is added to a full list is dropped.
template <class T, size_t Capacity>
    requires std::is_trivially_destructible_v<T>
class BoundedList {
public:
    BoundedList() {}  // NOLINT(modernize-use-equals-default): leaves the items unconstructed

    template <class... Arguments>
    void Add(Arguments&&... arguments) {
        if (_size < Capacity) std::construct_at(&_items[_size++], std::forward<Arguments>(arguments)...);
    }

    T* begin() { return _items; }
    T* end() { return _items + _size; }
    const T* begin() const { return _items; }
    const T* end() const { return _items + _size; }

private:
    size_t _size = 0;
    union {
        T _items[Capacity];
    };
};

}  // namespace korvalen::lockstep

#pragma once

#include <span>

namespace korvalen::sim {

// The live entities of one kind in slot order, for a range-based for. Each slot is judged as it is reached.
template <class Kind>
class EntityRange {
public:
    class Iterator {
    public:
        Iterator(Kind* slot, Kind* end, bool excludeCulled) : _slot(slot), _end(end), _excludeCulled(excludeCulled) {
            SkipToLive();
        }

        Kind& operator*() const { return *_slot; }
        bool operator==(const Iterator& other) const { return _slot == other._slot; }

        Iterator& operator++() {
            ++_slot;
            SkipToLive();
            return *this;
        }

    private:
        void SkipToLive() {
            while (_slot != _end && !_slot->IsLive(_excludeCulled)) ++_slot;
        }

        Kind* _slot;
        Kind* _end;
        bool _excludeCulled;
    };

    EntityRange(std::span<Kind> slots, bool excludeCulled)
        : _first(slots.data()), _end(slots.data() + slots.size()), _excludeCulled(excludeCulled) {}

    Iterator begin() const { return {_first, _end, _excludeCulled}; }
    Iterator end() const { return {_end, _end, _excludeCulled}; }

private:
    Kind* _first;
    Kind* _end;
    bool _excludeCulled;
};

}  // namespace korvalen::sim

/*
 * Reads a comparison by its name in the data and applies it to two fixed-point numbers, exactly or
 * with a tolerance.
 */
#include "sim/bots/bt_compare_type.h"

#include "base/data_node.h"

namespace korvalen::sim {

using lockstep::Fixed;
using enum BTCompareType;

void Read(const DataNode& node, BTCompareType& operation) {
    operation = node.AsOneOf<BTCompareType>({
        {"LessThan", LessThan},
        {"LessThanOrEqualTo", LessThanOrEqualTo},
        {"EqualTo", EqualTo},
        {"NotEqualTo", NotEqualTo},
        {"GreaterThanOrEqualTo", GreaterThanOrEqualTo},
        {"GreaterThan", GreaterThan},
    });
}

bool CompareExactly(Fixed a, BTCompareType operation, Fixed b) {
    switch (operation) {
        case LessThan: return a < b;
        case LessThanOrEqualTo: return a <= b;
        case EqualTo: return a == b;
        case NotEqualTo: return a != b;
        case GreaterThanOrEqualTo: return a >= b;
        case GreaterThan: return a > b;
    }
    // Reached only by a value that is none of the enumerators.
    return false;
}

// The tolerance applies to the two equality tests alone, while the four ordering tests stay exact.
// A gap of exactly the epsilon satisfies neither EqualTo nor NotEqualTo.
bool CompareTolerantly(Fixed a, BTCompareType operation, Fixed b) {
    if (operation == EqualTo) return Abs(a - b) < Fixed::Epsilon();
    if (operation == NotEqualTo) return Abs(a - b) > Fixed::Epsilon();
    return CompareExactly(a, operation, b);
}

}  // namespace korvalen::sim

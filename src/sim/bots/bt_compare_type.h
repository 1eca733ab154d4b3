#pragma once

#include "lockstep/math/fixed.h"

namespace korvalen::sim {

enum class BTCompareType { LessThan, LessThanOrEqualTo, EqualTo, NotEqualTo, GreaterThanOrEqualTo, GreaterThan };

void Read(const DataNode& node, BTCompareType& operation);

bool CompareExactly(lockstep::Fixed a, BTCompareType operation, lockstep::Fixed b);

// For measurements: numbers less than the epsilon apart are equal, and those more than it apart unequal.
bool CompareTolerantly(lockstep::Fixed a, BTCompareType operation, lockstep::Fixed b);

}  // namespace korvalen::sim

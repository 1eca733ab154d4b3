#include "base/number_format.h"

#include <fmt/core.h>

namespace korvalen {

std::string FormatPercent(double fraction, int decimals) {
    return fmt::format("{:.{}f}%", fraction * 100, decimals);
}

}  // namespace korvalen

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace korvalen::ui {

class UiSystem;

// Where to press, in pixels from the screen's lower left corner, or else why a press would not arrive.
struct TapTarget {
    std::optional<Vec2> point;
    std::string problem;  // "is not on screen", "is covered by …" or "is disabled"
};

// Reads the screen as a player would, for programs and tests that operate it.
class Inspector {
public:
    explicit Inspector(UiSystem& system) : _system(system) {}

    // From back to front, without their tags. Texts behind something opaque are left out.
    std::vector<std::string> VisibleTexts() const;

    // The names of the objects whose handlers a tap would reach.
    std::vector<std::string> TappableWidgets() const;

    bool IsVisible(std::string_view name) const;

    // Of several with the name, or showing exactly the text, the first that can be tapped.
    TapTarget FindWidget(std::string_view name) const;
    TapTarget FindText(std::string_view text) const;

private:
    UiSystem& _system;
};

}  // namespace korvalen::ui

/*
 * Builds one row of a car's statistics, with an icon, two bars laid over each other and a number,
 * and fills it in. Build stores handles to the widgets that change, and SetValues writes through
 * them, so it needs a display that came from Build.
 */
#include "frontend/garage/stat_display.h"

#include <fmt/core.h>

#include "client/gui/kit/kit.h"
#include "profile/catalogue/stats.h"

namespace korvalen {

using namespace kit;

namespace {

constexpr int kUpgradesToMax = 4;

// With a min of 2 and differences of 8, a value of 6 fills half the bar: (6 - 2) / 8 = 0.5.
float GetFillerAmount(float value, const Stats& scale) {
    return (value - scale.min) / scale.GetDifferences();
}

}  // namespace

StatDisplay& StatDisplay::Build(SceneObject& column, std::string_view icon, const Color& color) {
    const Widget row = Row(Group(column), {.spacing = 8});
    StatDisplay& display = *row.With<StatDisplay>();
    Icon(row, icon).Size(44);
    const Widget bar = ProgressBar(row, "", color.WithAlpha(0.3F)).Height(30);
    display._maxSlider = bar;
    // The inset leaves a rim of the fainter bar in sight.
    display._currentSlider = Patch(bar, "", color, bar->GetShape()).Inset(6);
    display._valueText = Heading(row, "", "", {.size = 34, .align = Align::End}).Width(92);
    return display;
}

void StatDisplay::SetValues(const Stats& ownStat, const Stats& globalStats, int level) {
    const float value = ownStat.GetIteration(level, ownStat.GetPick(kUpgradesToMax));
    _maxSlider->SetFillAmount(GetFillerAmount(ownStat.max, globalStats));
    _currentSlider->SetFillAmount(GetFillerAmount(value, globalStats));
    _valueText->SetText(fmt::format("{:.1f}", value));
}

}  // namespace korvalen

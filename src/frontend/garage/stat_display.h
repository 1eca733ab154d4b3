#pragma once

#include "client/gui/framework/widgets_fwd.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace korvalen {

struct Stats;

// One statistic of a car: a bar of its value over a fainter one of its best, on the scale that all cars share.
class StatDisplay final : public Component {
public:
    static StatDisplay& Build(SceneObject& column, std::string_view icon, const Color& color);

    void SetValues(const Stats& ownStat, const Stats& globalStats, int level);

private:
    Handle<ui::Text> _valueText;
    Handle<ui::Image> _maxSlider;
    Handle<ui::Image> _currentSlider;
};

}  // namespace korvalen

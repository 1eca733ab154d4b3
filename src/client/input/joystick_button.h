#pragma once

#include "engine/ui/layout/rect.h"

namespace korvalen {

// The size and the place of a JoystickButton.
struct JoystickButtonVariables {
    explicit JoystickButtonVariables(const ui::Rect& holder)
        : h_size(holder.SizeDelta()), h_anchor(holder.AnchoredPosition()) {}

    Vec2 h_size;
    Vec2 h_anchor;
};

// The holder of the dash or the nitro button. The button and its gauge stretch with it.
class JoystickButton final : public Component {
public:
    JoystickButtonVariables Variables() const { return JoystickButtonVariables(Holder()); }

    void ReSize(const JoystickButtonVariables& variables) { Holder().SetSizeDelta(variables.h_size); }
    void RePlace(const JoystickButtonVariables& variables) { Holder().SetAnchoredPosition(variables.h_anchor); }
    void ReSizeAndRePlace(const JoystickButtonVariables& variables) {
        ReSize(variables);
        RePlace(variables);
    }

private:
    ui::Rect& Holder() const { return ui::RectOf(Object()); }
};

}  // namespace korvalen

#pragma once

#include "client/gui/match/fading_overlay.h"

namespace korvalen {

// Hides the match while someone who rejoins catches up with it.
class GUIViewReconnecting final : public FadingOverlay {
public:
    void Show(float duration);
    void Hide(float duration);

private:
    void BuildLayout() override;
};

}  // namespace korvalen

#pragma once

#include <deque>
#include <string>

#include "client/gui/framework/widgets_fwd.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace korvalen {

// Shows one side's emotes in turn, each for a second. A lone emote stays two more; the display hides when the hold
// of an earlier emote ends with nothing left to show.
class EmoteDisplay final : public Component {
public:
    struct Call {
        std::string picture;
        std::string sender;
    };

    // On the left or the right edge of its parent. Each emote's picture, and then its sender's name, pop in along
    // the curve.
    static EmoteDisplay& Build(SceneObject& parent, const std::string& name, Vec2 edge, EaseCurve popIn);

    void Enqueue(Call call);
    void Clear();

private:
    void OnDisable() override { Clear(); }
    Routine ShowFirst();
    void Show(const Call& call);

    EaseCurve _popIn;
    Handle<SceneObject> _panel;
    Handle<ui::Image> _image;
    Handle<ui::Text> _text;
    std::deque<Call> _calls;  // the first is on show
};

}  // namespace korvalen

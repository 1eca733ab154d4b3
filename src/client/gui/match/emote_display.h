#pragma once

#include <deque>
#include <string>

#include "client/gui/framework/widgets_fwd.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvalen {

// Shows one side's emotes in turn, each for a second. A lone emote stays two more; the display hides when the hold
// of an earlier emote ends with nothing left to show.
class EmoteDisplay final : public Component {
public:
    struct Call {
        int emoteId;
        std::string sender;
        Color teamColor;
    };

    // On the left or the right edge of its parent.
    static EmoteDisplay& Build(SceneObject& parent, std::string name, Vec2 edge);

    void Enqueue(Call call);
    void Clear();

private:
    void OnDisable() override { Clear(); }
    Routine ShowFirst();
    void Show(const Call& call);

    Handle<SceneObject> _panel;
    Handle<ui::Image> _bubble;
    Handle<ui::Image> _image;
    Handle<ui::Text> _text;
    std::deque<Call> _calls;  // the first is on show
};

}  // namespace korvalen

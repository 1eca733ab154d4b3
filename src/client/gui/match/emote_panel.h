#pragma once

#include <string>

#include "base/event.h"
#include "engine/scene/component.h"

namespace korvalen {

std::string EmotePicture(int emoteId);

// The tray of emotes, which slides in from below.
class EmotePanel final : public Component {
public:
    static EmotePanel& Build(SceneObject& parent);

    void OpenEmojiPanel() { Slide(true); }
    void CloseEmojiPanel() { Slide(false); }
    void OnEmojisTabButtonPressed() { Slide(!_isEmojiPanelOpen); }

    Event<int> onEmoteChosen;

private:
    void Slide(bool isOpen);

    Handle<SceneObject> _emojis_Panel;
    bool _isEmojiPanelOpen = false;
};

}  // namespace korvalen

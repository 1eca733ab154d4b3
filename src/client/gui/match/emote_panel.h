#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"

namespace korvalen {

// The tray of emotes, which slides in from below. It has a button for each picture, whose index is the emote's id.
class EmotePanel final : public Component {
public:
    static EmotePanel& Build(SceneObject& parent, const std::vector<std::string>& emojiSprites);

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

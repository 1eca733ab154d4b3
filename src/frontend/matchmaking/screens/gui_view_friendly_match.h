#pragma once

#include <string>

#include "client/gui/framework/gui_view.h"

namespace korvalen {

// A private match among friends and bots. Choose Host or Join, then reach it through GUIViewLoading::FinishWith.
class GUIViewFriendlyMatch final : public GUIView {
public:
    bool IsCreator = false;
    std::string RoomName;  // the room to join; it overrules IsCreator

    void OnPlayerInvited(int slot, const std::string& userId);
    void OnPlayerInvitationDeclined(const std::string& userId);

    Handle<SceneObject> OnlineFriends_Content;  // the parent of the invite list's rows
    Handle<SceneObject> canvasTransform;        // the parent of toasts

private:
    void BuildLayout() override;
};

}  // namespace korvalen

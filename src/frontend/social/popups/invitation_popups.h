#pragma once

#include "engine/scene/component.h"
#include "frontend/social/player_widgets.h"

// Questions from another player. There is one popup of each kind, and a new question replaces an unanswered one.
namespace korvalen {

class InvitationPopup : public Component {
public:
    void Close();

protected:
    struct Wording {
        std::string title;
        std::string question;
    };

    // Builds the popup on its object, which is a dimmer.
    void BuildLayout(Wording wording);
    void Open(const PlayerSummary& sender);

    const std::string& FriendID() const { return _friendID; }

private:
    virtual void Accept() = 0;
    virtual void Decline() = 0;

    std::string _friendID;
    PlayerCard _card;
};

// An invitation into a friend's party.
class RoomInvitePopup final : public InvitationPopup {
public:
    static RoomInvitePopup& Build(SceneObject& parent);
    void SetRoomInvitePopup(const PlayerSummary& sender, std::string roomID);

private:
    void Accept() override;
    void Decline() override;

    std::string _roomID;
};

// A friend's request for a place in the player's party. It can be accepted only while there is a party.
class JoinTeamRequestPopup final : public InvitationPopup {
public:
    static JoinTeamRequestPopup& Build(SceneObject& parent);
    void SetJoinRequestPopup(const PlayerSummary& sender) { Open(sender); }

private:
    void Accept() override;
    void Decline() override;
};

// An invitation into one seat of a friendly match.
class FriendlyMatchInvitationPopup final : public InvitationPopup {
public:
    static FriendlyMatchInvitationPopup& Build(SceneObject& parent);
    void SetFriendlyMatchInvitationPopup(const PlayerSummary& sender, std::string roomID, int slot);

private:
    void Accept() override;
    void Decline() override;

    std::string _roomID;
    int _slot = 0;
};

// A request to become friends. The back end closes it when it takes the answer.
class FriendRequestPopup final : public InvitationPopup {
public:
    static FriendRequestPopup& Build(SceneObject& parent);
    void SetFriendRequestPopup(const PlayerSummary& sender) { Open(sender); }

    // Without a user id there is nobody to answer, so either button only closes it.
    void OpenFriendRequestPanel(std::string friendName, int winCount, int goalCount);

private:
    void Accept() override;
    void Decline() override;
};

}  // namespace korvalen

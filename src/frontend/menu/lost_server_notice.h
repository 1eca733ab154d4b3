#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "platform/net/server_directory.h"

namespace korvalen {

class GUIView;

// Tells the player that the server they played on is gone, and where the game went: at once between matches, and once
// the view is open again after a match. Another server than the game's, gone during a match or while the game found
// out whether it was, may have held that match, and is told of in the same way without a move. It is a component of
// that view's object, and does nothing in a game without a ServerDirectory.
class LostServerNotice final : public Component {
public:
    // How long after a loss a match whose connection has gone is taken to have gone with the server.
    static constexpr double kRecentSeconds = 30;

    explicit LostServerNotice(GUIView& view) : _view(view) {}

    static constexpr std::string_view kLost = "Lost the connection to the server.";

    // "Lost the connection to the server. Now playing on Europe."
    static std::string Wording(const protocol::ServerEntry& now);

    // Whether the game is still finding out if a server that it lost touch with is gone. EndsLostMatch tells only
    // afterwards.
    bool IsFindingOut() const { return _servers && _servers->IsCheckingLoss(); }

    // Whether a server is found gone just now, so that a match whose connection was lost cannot go on. Shows the notice
    // in place of the attempt to rejoin it, unless it has been shown.
    bool EndsLostMatch();

private:
    void Awake() override;
    void Update() override;

    void OnMovedOn(const protocol::ServerEntry& now);
    void OnOtherLost();
    void Show();

    GUIView& _view;
    ServerDirectory* _servers = nullptr;
    std::string _message;
    bool _isDue = false;
    bool _isTold = false;  // of the last loss
    std::optional<double> _lostAt;
};

}  // namespace korvalen

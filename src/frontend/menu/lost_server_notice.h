#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "protocol/server_list.h"

namespace korvalen {

class GUIView;

// Tells the player that the server they played on was lost, and where the game went: at once between matches, and once
// the view is open again after a match. Another server than the game's, lost during a match, may have held that match,
// and is told of in the same way without a move. It is a component of that view's object, and does nothing in a game
// without a ServerDirectory.
class LostServerNotice final : public Component {
public:
    // How long after a loss a match whose connection has gone is taken to have gone with the server.
    static constexpr double kRecentSeconds = 30;

    explicit LostServerNotice(GUIView& view) : _view(view) {}

    static constexpr std::string_view kLost = "Lost the connection to the server.";

    // "Lost the connection to the server. Now playing on Europe."
    static std::string Wording(const protocol::ServerEntry& now);

    // Whether a server was lost just now, so that a match whose connection was lost cannot go on. Shows the notice in
    // place of the attempt to rejoin it.
    bool EndsLostMatch();

private:
    void Awake() override;
    void Update() override;

    void OnMovedOn(const protocol::ServerEntry& now);
    void OnOtherLost();
    void Show();

    GUIView& _view;
    std::string _message;
    bool _isDue = false;
    std::optional<double> _lostAt;
};

}  // namespace korvalen

#pragma once

#include <optional>

#include "client/gui/framework/widgets_fwd.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "platform/rooms/room_types.h"
#include "sim/config/runtime_player.h"

namespace korvalen {

// One seat of the versus board: a stand, the car on it and its driver's name.
//
// The car is a photograph of the real model, so that the board can cover a match that is already starting behind it.
class GUIViewJoinRandomMatchPlayer final : public Component {
public:
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 560;

    // Builds the seat's widgets on an object. Cars look towards the middle of the screen.
    static GUIViewJoinRandomMatchPlayer& Build(SceneObject& object, bool facesRight);

    // A seat keeps the first car that it is given until it is reset, or shows another member of the room.
    void UpdatePlayer(const sim::RuntimePlayer& player, const Color& teamColor);
    void UpdatePlayer(const RoomPlayer* player, const Color& teamColor);
    void UpdatePlayerName(std::string_view playerName);
    void UpdatePlayerCar(const sim::RuntimePlayer& player, const Color& teamColor);
    void Reset();

    void MarkAsLocal(bool isLocal);

    // What an empty seat shows. A screen may put its own there.
    SceneObject& Vacancy() const { return *_vacancy; }

private:
    void ShowCar(bool isShown);

    Handle<ui::Text> _name;
    Handle<SceneObject> _namePlate;
    Handle<ui::Image> _carDisplay;
    Handle<SceneObject> _vacancy;
    Handle<SceneObject> _turnTable;
    bool _facesRight = true;

    std::optional<int32_t> _roomPlayerId;
    std::optional<sim::RuntimePlayer> _playerConfig;
};

}  // namespace korvalen

/*
 * Turns a member of the room or a bot's configuration into a name plate and a picture of a car.
 * The overload for members finds the configuration and passes it to the other one, which sets the
 * name and, if no car is showing, has one spawned, photographed and destroyed. The board repeats
 * these calls on its ticks, so the remembered id, the configuration and the visible car keep the
 * costly work to once per occupant.
 */
#include "frontend/matchmaking/screens/gui_view_join_random_match_player.h"

#include "client/car/car_root.h"
#include "client/car/spawn_car.h"
#include "client/gui/kit/kit.h"
#include "client/match/shown_name.h"
#include "engine/gpu/texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "frontend/matchmaking/room/player_properties.h"
#include "profile/catalogue/catalogue.h"

namespace korvalen {
namespace {

// The same proportions as the car display, 540 by 375: both are 1.44 to 1, so the photograph is
// not stretched.
constexpr PixelSize kPhotoSize{720, 500};
// The two views mirror each other about 180: 228 is 180 + 48, and 132 is 180 - 48.
constexpr Vec3 kSeenFacingRight{14, 228, 0};
constexpr Vec3 kSeenFacingLeft{14, 132, 0};

// Parts that the configuration lacks are passed on as empty ids. The caller has to destroy the
// returned object.
SceneObject& SpawnVSPanelCar(const sim::RuntimePlayer& player, SceneObject& turnTable, const Color& color) {
    CarRoot& car = SpawnCar(player.CarID.value_or(""), turnTable);
    car.Init(color, ShownName(player), player.HatID.value_or(""), /*inMenu=*/false);
    car.SetSticker(car.GetScene().Services().Get<const Catalogue>().DecalOf(player.StickerID.value_or("")));
    return car.Object();
}

}  // namespace

GUIViewJoinRandomMatchPlayer& GUIViewJoinRandomMatchPlayer::Build(SceneObject& object, bool facesRight) {
    using namespace kit;
    auto& seat = *AsWidget(object).At(kCenter).Size(kWidth, kHeight).With<GUIViewJoinRandomMatchPlayer>();
    seat._facesRight = facesRight;
    Glow(object, kWhite.WithAlpha(0.3F), 620).At(kCenter, {0, 30});
    Picture(object, "", "pictures/versus_stand.svg").At(kBottom, {0, 50}).Size(620, 248);
    seat._vacancy = Group(object, "vacancy").At(kCenter, {0, 50}).Size(200);
    seat._carDisplay = Picture(object, "carDisplay", "").At(kBottom, {0, 142}).Size(540, 375).Hidden().With<PopIn>();

    const Widget plate = Panel(object).At(kBottom).Size(500, 104).Hidden();
    seat._namePlate = plate;
    seat._name = Heading(plate, "Name", "", {56}).Inset({28, 0, 28, 10});

    seat._turnTable = object.AddChild("turnTable");
    seat._turnTable->SetActive(false);
    return seat;
}

void GUIViewJoinRandomMatchPlayer::UpdatePlayer(const sim::RuntimePlayer& player, const Color& teamColor) {
    // Clears the seat when a bot follows a member of the room. The other overload passes in
    // _playerConfig itself, which compares equal, so its argument is not reset while in use.
    if (_roomPlayerId && player != _playerConfig) Reset();
    UpdatePlayerName(ShownName(player));
    UpdatePlayerCar(player, teamColor);
}

void GUIViewJoinRandomMatchPlayer::UpdatePlayer(const RoomPlayer* player, const Color& teamColor) {
    if (!player) return Reset();
    if (player->id < 0) return;
    // An unset id also differs, so a player who takes over a bot's seat clears the bot's car. The
    // same happens when player 7 follows player 5.
    if (player->id != _roomPlayerId) Reset();
    _roomPlayerId = player->id;
    // Asked for again on each call until the player's configuration is there, then kept until the
    // next reset.
    if (!_playerConfig) _playerConfig = GetPlayerConfig(*player);
    if (!_playerConfig) return UpdatePlayerName("Player Joining");
    UpdatePlayer(*_playerConfig, teamColor);
}

void GUIViewJoinRandomMatchPlayer::UpdatePlayerName(std::string_view playerName) {
    _name->SetText(playerName);
    _namePlate->SetActive(!playerName.empty());
}

void GUIViewJoinRandomMatchPlayer::UpdatePlayerCar(const sim::RuntimePlayer& player, const Color& teamColor) {
    // The visible display doubles as the mark that this occupant has a car. It is set before the
    // renderer is looked up, so without a renderer the lookup is not repeated either.
    if (_carDisplay->Object().IsActive()) return;
    ShowCar(true);
    Renderer* renderer = GetScene().Services().Find<Renderer>();
    if (!renderer) return;

    SceneObject& car = SpawnVSPanelCar(player, *_turnTable, teamColor);
    const Bitmap photo = renderer->Photograph(car, kPhotoSize, _facesRight ? kSeenFacingRight : kSeenFacingLeft);
    _carDisplay->SetTexture(std::make_shared<Texture>(photo));
    car.Destroy();
}

void GUIViewJoinRandomMatchPlayer::Reset() {
    _roomPlayerId.reset();
    _playerConfig.reset();
    UpdatePlayerName("");
    _carDisplay->SetTexture(nullptr);
    ShowCar(false);
}

void GUIViewJoinRandomMatchPlayer::MarkAsLocal(bool isLocal) {
    _name->SetColor(isLocal ? theme::kMain : kWhite);
}

// Car and vacancy are opposites: one of them shows whenever the other does not.
void GUIViewJoinRandomMatchPlayer::ShowCar(bool isShown) {
    _carDisplay->Object().SetActive(isShown);
    _vacancy->SetActive(!isShown);
}

}  // namespace korvalen

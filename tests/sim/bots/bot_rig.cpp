/*
 * Sets up a frame with a ball, three cars and a level by hand from the shipped assets, and turns
 * JSON text into single nodes that can run on it.
 */
#include "sim/bots/bot_rig.h"

#include <fmt/core.h>

#include "base/asset_store.h"
#include "sim/bots/bt_node_reader.h"
#include "sim/settings/car_settings.h"
#include "sim/settings/load_assets.h"

namespace korvalen::sim {
namespace {

const AssetDatabase& Shipped() {
    // Loaded on the first call and then shared by the rigs, which see it only as constant.
    static const AssetDatabase assets = LoadAssets(AssetStore::Shipped());
    return assets;
}

Car& AddCar(Frame& frame, int seat, int teamID) {
    const CarSettings* settings = frame.GetPlayerOrAIConfig(seat).CarSettings.Instance(frame.Assets());
    Car& car = *frame.Create<Car>();
    car.Transform = {};
    // A full DashTime is what makes the dash ready.
    car.Fields = {.Settings = settings, .Player = seat, .TeamID = teamID, .DashTime = settings->DashTime};
    return car;
}

}  // namespace

// The frame has to be made first: the other members are references into it, and the blackboard is
// part of the car.
BotRig::BotRig()
    : frame(Shipped(), LoadDefaultConfig(AssetStore::Shipped())),
      ball(*frame.Create<Ball>()),
      car(AddCar(frame, 0, 100)),
      teamMate(AddCar(frame, 1, 100)),
      opponent(AddCar(frame, 2, 101)),
      blackboard(car.BehaviourTreeComponent.SharedData),
      input(frame.GetPlayerInput(0)) {
    frame.Create<Level>()->Initialize(frame.Settings().Level);
    // The opponent is left unset, so nodes that ask for it fail until a test fills it in.
    blackboard.Ball = ball.Ref;
}

std::unique_ptr<BTNode> BotRig::Build(std::string_view type, std::string_view fields) const {
    // The comma is written only if there are fields, as JSON allows none before a closing brace.
    const std::string text = fmt::format(R"({{"Node": "{}"{}{}}})", type, fields.empty() ? "" : ", ", fields);
    std::unique_ptr<BTNode> node = BTNodeReader(frame.Assets()).ReadNode(DataNode::Parse(text, "node"));
    // A node must be bound before it is updated.
    node->Bind(0);
    return node;
}

}  // namespace korvalen::sim

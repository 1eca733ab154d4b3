#pragma once

#include <memory>
#include <string_view>

#include "sim/bots/bt_node.h"

namespace korvalen::sim {

// A frame that stands still, to run single nodes on. It has no gameplay. The ball and three cars are all on the centre
// spot, facing along z, and the bot's dash is ready.
class BotRig {
public:
    BotRig();

    BTParams Params() { return {frame, car.BehaviourTreeComponent, car, car.Fields.Player}; }

    // `fields` are the members of the node's JSON object, without the braces.
    std::unique_ptr<BTNode> Build(std::string_view type, std::string_view fields) const;
    BTStatus RunNode(std::string_view type, std::string_view fields) { return Build(type, fields)->Update(Params()); }

    Frame frame;
    Ball& ball;
    Car& car;
    Car& teamMate;
    Car& opponent;
    BehaviourTreeSharedData& blackboard;
    Input& input;
};

}  // namespace korvalen::sim

/*
 * Fills EmitterSettings from a data node and rejects values that the particle code cannot work
 * with. Three helpers write to the same struct in turn, and keys that are missing leave its
 * defaults alone. Each helper checks only after its reads, so the limits hold for the final mix of
 * defaults and given values.
 */
#include "engine/particles/emitter_settings.h"

#include "base/data_node.h"

namespace korvalen {
namespace {

void ReadTiming(const DataNode& node, EmitterSettings& settings) {
    node.GetOptional("playsAtOnce", settings.playsAtOnce);
    node.GetOptional("loops", settings.loops);
    node.GetOptional("delay", settings.delay);
    node.GetOptional("duration", settings.duration);
    node.GetOptional("burst", settings.burst);
    node.GetOptional("perSecond", settings.perSecond);
    node.GetOptional("perDistance", settings.perDistance);
    node.GetOptional("life", settings.life);
    node.Require(settings.duration > 0, "duration must be above 0");
    // Checking the smaller end is enough, because reading a range ensures that the other is no
    // smaller. A particle's age is later divided by its life, so 0 must not get through.
    node.Require(settings.life.least > 0, "life must be above 0");
    node.Require(settings.perSecond >= 0 && settings.perDistance >= 0, "a rate cannot be negative");
}

void ReadMotion(const DataNode& node, EmitterSettings& settings) {
    node.GetOptional("box", settings.box);
    node.GetOptional("radius", settings.radius);
    node.GetOptional("direction", settings.direction);
    node.GetOptional("spread", settings.spread);
    node.GetOptional("followsObject", settings.followsObject);
    node.GetOptional("speed", settings.speed);
    node.GetOptional("spin", settings.spin);
    node.GetOptional("gravity", settings.gravity);
    node.GetOptional("drag", settings.drag);
    // The zero vector points nowhere, so particles could not be aimed along it.
    node.Require(settings.direction != Vec3(0), "direction must not be zero");
}

void ReadLook(const DataNode& node, EmitterSettings& settings) {
    using enum EmitterSettings::Look;
    // Without this key the look stays as it was, which is Facing in a fresh struct.
    if (const auto look = node.Find("look")) {
        settings.look = look->AsOneOf<EmitterSettings::Look>({{"facing", Facing},
                                                              {"flat", Flat},
                                                              {"streak", Streak},
                                                              {"flake", Flake},
                                                              {"trail", Trail},
                                                              {"track", Track}});
    }
    node.GetOptional("size", settings.size);
    node.GetOptional("picture", settings.picture);
    node.GetOptional("glow", settings.glow);
    node.GetOptional("stretch", settings.stretch);
    node.GetOptional("fullSlip", settings.fullSlip);
    node.GetOptional("colors", settings.colors);
    node.GetOptional("sizeOverLife", settings.sizeOverLife);
    node.GetOptional("colorOverLife", settings.colorOverLife);
    // Each particle picks one of the colors, and sampling over its life starts from the last
    // index, size - 1, which would wrap around for an empty list.
    node.Require(!settings.colors.empty() && !settings.sizeOverLife.empty() && !settings.colorOverLife.empty(),
                 "colors, sizeOverLife and colorOverLife cannot be empty");
}

}  // namespace

void Read(const DataNode& node, EmitterSettings::Range& range) {
    // A single number sets both ends, so 2 means exactly 2, while [1, 3] means anything between.
    // Equal ends pass the check below.
    const Vec2 ends = node.IsNumber() ? Vec2(node.AsFloat()) : node.As<Vec2>();
    node.Require(ends.x <= ends.y, "the smaller number comes first");
    range = {ends.x, ends.y};
}

void Read(const DataNode& node, EmitterSettings& settings) {
    ReadTiming(node, settings);
    ReadMotion(node, settings);
    ReadLook(node, settings);
}

}  // namespace korvalen

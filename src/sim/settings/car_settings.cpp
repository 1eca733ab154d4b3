/*
 * Reads a car's tuning from its data node, checking ranges field by field, and then scales some of
 * the values by an optional upgrade. The upgrade works in place on numbers already read, so it has
 * to come last. What remains in the settings is the final value, with no trace of the base.
 */
#include "sim/settings/car_settings.h"

#include "sim/settings/read_checked.h"

namespace korvalen::sim {
namespace {

void ReadImpulse(const DataNode& node, ImpulseSetting& impulse) {
    node.Get("Horizontal", impulse.Horizontal);
    node.Get("Vectical", impulse.Vectical);
}

void ReadBounce(const DataNode& node, BounceSettings& bounce) {
    ReadImpulse(node["ImpulseVsBall"], bounce.ImpulseVsBall);
    ReadImpulse(node["ImpulseVsBallDash"], bounce.ImpulseVsBallDash);
    node.Get("ImpulseVsCar", bounce.ImpulseVsCar);
    node.Get("ImpulseVsCarDash", bounce.ImpulseVsCarDash);
    // Without this member the default of 1 stays. Zero is refused because ShoveCar divides by the
    // struck car's BounceMass.
    if (node.Has("BounceMass")) GetPositive(node, "BounceMass", bounce.BounceMass);
    node.Get("ResetVelocityVsCar", bounce.ResetVelocityVsCar);
    node.Get("AmplifierVsWall", bounce.AmplifierVsWall);
}

void ApplyUpgrade(const DataNode& upgrade, CarSettings& settings) {
    const auto factor = [&](std::string_view key) {
        Fixed value;
        GetPositive(upgrade, key, value);
        return value;
    };
    settings.MoveSpeed *= factor("Speed");
    // Power raises only the level part of a dash's kick against the ball; its lift and the shoves
    // against cars stay as read.
    settings.Bounce.ImpulseVsBallDash.Horizontal *= factor("Power");
    // Recharge is a rate, so it divides the time: a DashTime of 3 with a Recharge of 1.5 gives 2
    // seconds. The factor is already known to be above zero here.
    settings.DashTime /= factor("Recharge");
    settings.NitroDuration *= factor("Nitro");
}

}  // namespace

void Read(const DataNode& node, CarSettings& settings) {
    GetNonNegative(node, "IdleSpeed", settings.IdleSpeed);
    GetPositive(node, "MoveSpeed", settings.MoveSpeed);
    GetPositive(node, "NitroMultiplier", settings.NitroMultiplier);
    GetNonNegative(node, "DashImpulse", settings.DashImpulse);
    GetNonNegative(node, "Slowdown", settings.Slowdown);
    node.Get("DashTime", settings.DashTime);
    GetNonNegative(node, "DashTimeVisual", settings.DashTimeVisual);
    GetNonNegative(node, "DisableMoveTimeInSec", settings.DisableMoveTimeInSec);
    GetNonNegative(node, "NitroDuration", settings.NitroDuration);
    node.Get("NitroRefillTime", settings.NitroRefillTime);
    node.Get("PhysicsSettings", settings.PhysicsSettings);
    ReadBounce(node["Bounce"], settings.Bounce);
    if (const std::optional<DataNode> upgrade = node.Find("Upgrade")) ApplyUpgrade(*upgrade, settings);
}

}  // namespace korvalen::sim

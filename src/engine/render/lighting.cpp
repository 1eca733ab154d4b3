/*
 * Lays the values of a data node over a Backdrop or Lighting that is already filled in, and then
 * checks the merged result, so that values kept from before are checked as well.
 */
#include "engine/render/lighting.h"

#include "base/data_node.h"

namespace korvalen {

void Read(const DataNode& node, Backdrop& backdrop) {
    node.GetOptional("top", backdrop.top);
    node.GetOptional("bottom", backdrop.bottom);
    node.GetOptional("glow", backdrop.glow);
    node.GetOptional("glowCentre", backdrop.glowCentre);
    node.GetOptional("glowRadius", backdrop.glowRadius);
    node.GetOptional("picture", backdrop.picture);
    node.Require(backdrop.glowRadius > 0, "glowRadius must be above 0");
}

void Read(const DataNode& node, Lighting& lighting) {
    node.GetOptional("towardSun", lighting.towardSun);
    node.GetOptional("sun", lighting.sun);
    node.GetOptional("ambientAbove", lighting.ambientAbove);
    node.GetOptional("ambientBelow", lighting.ambientBelow);
    node.GetOptional("zenith", lighting.zenith);
    node.GetOptional("horizon", lighting.horizon);
    node.GetOptional("ground", lighting.ground);
    node.GetOptional("hazeStart", lighting.hazeStart);
    node.GetOptional("hazeEnd", lighting.hazeEnd);
    // The backdrop is replaced as a whole: keys missing in it do not fall back on an earlier
    // backdrop.
    if (const auto backdrop = node.Find("backdrop")) lighting.backdrop = backdrop->As<Backdrop>();
    node.Require(lighting.towardSun != Vec3(0), "towardSun needs a direction");
    // A node that only sets hazeStart to 1600 fails against the default hazeEnd of 1500.
    node.Require(lighting.hazeEnd > lighting.hazeStart, "hazeEnd must lie beyond hazeStart");
}

}  // namespace korvalen

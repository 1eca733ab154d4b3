/*
 * Lays a data node over a material that already has values, so a node with only a colour keeps the
 * shading and strengths; the name is not read from it.
 */
#include "engine/render/material.h"

#include "base/data_node.h"

namespace korvalen {

void Read(const DataNode& node, Material& material) {
    node.GetOptional("color", material.color);
    if (const auto shading = node.Find("shading")) {
        // A new kind of shading needs its word here before data can choose it.
        material.shading = shading->AsOneOf<Shading>(
            {{"matte", Shading::Matte}, {"glossy", Shading::Glossy}, {"unlit", Shading::Unlit}});
    }
    node.GetOptional("highlight", material.highlight);
    node.GetOptional("reflection", material.reflection);
    node.GetOptional("rim", material.rim);
    node.GetOptional("texture", material.texture);
    node.GetOptional("blended", material.blended);
    node.GetOptional("glows", material.glows);
    node.GetOptional("sticker", material.sticker);
    node.GetOptional("twoSided", material.twoSided);
}

}  // namespace korvalen

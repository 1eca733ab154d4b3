#pragma once

#include "base/bit_stream.h"
#include "base/data_node.h"

namespace korvalen::sim {

// Components from 0 to 1. Only ever shown, never simulated.
struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 0;

    friend bool operator==(const Color&, const Color&) = default;

    void Serialize(BitStream& stream) { stream.Serialize(R, G, B, A); }
};

// Reads [red, green, blue, alpha].
inline void Read(const DataNode& node, Color& color) {
    const std::vector<DataNode> components = node.Elements(4);
    color = {components[0].AsFloat(), components[1].AsFloat(), components[2].AsFloat(), components[3].AsFloat()};
}

}  // namespace korvalen::sim

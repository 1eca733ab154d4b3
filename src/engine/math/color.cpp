/*
 * Parses colours written as hex text, with Read turning a failed parse into an error on the data
 * node.
 */
#include "engine/math/color.h"

#include "base/bytes.h"
#include "base/data_node.h"

namespace korvalen {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    // Text that is not hex becomes an empty list, which the size check below rejects.
    const Bytes channels = FromHex(text.substr(1)).value_or(Bytes{});
    if (channels.size() != 3 && channels.size() != 4) return std::nullopt;
    // In "#FFC92880" the fourth byte is 128, an alpha of about 0.5.
    const float alpha = channels.size() == 4 ? static_cast<float>(channels[3]) / 255 : 1;
    return Rgb(channels[0] << 16 | channels[1] << 8 | channels[2], alpha);
}

void Read(const DataNode& node, Color& color) {
    const std::optional<Color> parsed = Color::Parse(node.AsString());
    if (!parsed) node.Fail("must be a colour such as \"#FFC928\"");
    color = *parsed;
}

}  // namespace korvalen

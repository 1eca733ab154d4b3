/*
 * Writes the globals and the entity slots of a frame as text. DumpFrame visits the slots, and
 * overload resolution picks the Describe for each slot's type. Ball and Car have no overload of
 * their own and use the one for BodyEntity, so a new kind that is not a body needs its own.
 */
#include <fmt/core.h>

#include "sim/frame/frame.h"

// Each record is a line of the fields that most often explain a desync, and then all its bytes, so that comparing two
// dumps shows every difference.
namespace korvalen::sim {
namespace {

std::string Describe(const Vector3& vector) {
    return fmt::format("({}, {}, {})", vector.X.AsDouble(), vector.Y.AsDouble(), vector.Z.AsDouble());
}

std::string Describe(const BodyEntity& entity) {
    return fmt::format("position {} velocity {}", Describe(entity.Transform.Position), Describe(entity.Body.Velocity));
}

std::string Describe(const Gameplay& gameplay) {
    return fmt::format("state {} delay {} clock {} conceded {}:{}", static_cast<int>(gameplay.State()),
                       gameplay.Fields.Delay.AsDouble(), gameplay.GameplayData.RemainingTime.AsDouble(),
                       gameplay.Teams(0).Statistics.Goals, gameplay.Teams(1).Statistics.Goals);
}

std::string Describe(const Ghost& ghost) {
    return fmt::format("seat {} ready {} bot {}", ghost.Fields.Player.Seat(), ghost.Fields.IsReady, ghost.Fields.IsAI);
}

std::string Describe(const Level& level) {
    return fmt::format("settings {}", level.Fields.Settings.Id());
}

}  // namespace

std::string Frame::DumpFrame() const {
    std::string text = fmt::format("Globals\n    {}\nEntities\n", ToHex(RawBytes(_globals)));
    ForEachSlot([&](const auto& slot) {
        text += fmt::format("  {}{} version {} flags {}", NameOf(slot.Type()), slot.Ref.Index, slot.Ref.Version,
                            slot.Flags);
        // An empty slot has flags 0 and ends its line here, without fields or bytes. Its version
        // is still printed, so a slot that was reused more often on one peer shows up.
        text += slot.Flags == 0 ? "\n" : fmt::format(" {}\n    {}\n", Describe(slot), ToHex(RawBytes(slot)));
    });
    return text;
}

}  // namespace korvalen::sim

/*
 * Carries emotes between players through room events, or straight to the local listeners when
 * there is no room. Both paths end in the context's OnEmoji, but one from the room must first
 * decode and match its sender.
 */
#include "client/match/emotes.h"

#include "client/match/game_context.h"
#include "engine/scene/scene.h"
#include "platform/rooms/room_network.h"
#include "sim/frame/frame.h"

namespace korvalen {

Emotes::Emotes(GameContext& live) : _gameContext(live) {
    // Leaves _network null, which is how SendEmote knows to raise the emote itself.
    if (live.Info().GameMode != lockstep::GameMode::Multiplayer) return;
    _network = &live.GetScene().Services().Get<RoomNetwork>();
    _network->AddListener(*this);
}

void Emotes::SendEmote(int emoteId) {
    const EmoteData emote{_gameContext.GetRegister().LocalCarEntity(), emoteId};
    if (_network) {
        _network->RaiseEvent(kRoomEventCode, emote.ToByteArray(), EventReceivers::All);
    } else {
        _gameContext.GetEvents().OnEmoji.Raise(emote);
    }
}

void Emotes::OnEvent(uint8_t code, const PropertyValue& content, int32_t senderId) {
    const Bytes* bytes = std::get_if<Bytes>(&content);
    if (code != kRoomEventCode || !bytes) return;
    const std::optional<EmoteData> emote = EmoteData::FromByteArray(*bytes);
    if (!emote) return;

    // Nobody may pull faces in another player's name.
    const sim::Frame& frame = _gameContext.CurrentFrame();
    // A car that is not in the current frame has no owner to compare with, so its emote is
    // dropped.
    const sim::Car* car = frame.GetCar(sim::EntityRefCar(emote->EntityRef));
    if (car && frame.GetActorId(car->Fields.Player) == senderId) _gameContext.GetEvents().OnEmoji.Raise(*emote);
}

}  // namespace korvalen

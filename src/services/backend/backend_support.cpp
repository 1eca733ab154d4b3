/*
 * Small helpers for the back-end clients: a failure handler that does nothing but log, and two
 * questions answered from the current room and the local profile.
 */
#include "services/backend/backend_support.h"

#include "base/log.h"
#include "engine/scene/scene.h"
#include "platform/rooms/room_network.h"
#include "profile/data/data_manager.h"

namespace korvalen {

FailureHandler LoggingFailure(std::string prefix) {
    // The handler owns its prefix, since it may run long after the caller has returned.
    return [prefix = std::move(prefix)](const protocol::Failure& failure) {
        log::Warning("{}{}", prefix, failure.message);
    };
}

bool IsCurrentRoomFull(Scene& scene) {
    const Room* room = scene.Services().Get<RoomNetwork>().CurrentRoom();
    return room && room->IsFull();
}

bool LogWhetherNewPlayer() {
    const bool isNew = DataManager::Instance()->isNewPlayer;
    log::Debug("{}", isNew ? "New player for device" : "Returning Player for device");
    return isNew;
}

}  // namespace korvalen

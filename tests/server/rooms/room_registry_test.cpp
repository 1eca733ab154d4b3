#include <gmock/gmock.h>

#include "protocol/rooms/room_notices.h"
#include "server/rooms/room_guest.h"
#include "server/test_server.h"
#include "server/waiting.h"

namespace korvalen {
namespace {

using namespace protocol::rooms;

// What the client does is meant for the room that it asked for, so nothing may overtake the look-up of its name.
TEST(RoomRegistryTest, CommandsWaitInOrderBehindAnEntryThatIsLookedUp) {
    TestServer server;
    Network network;
    const RoomAuthentication user = RegisterForRooms(network, server.Endpoint());
    ServerConnection connection(network);
    std::vector<size_t> heard;
    connection.On<Notice>([&](const Notice& notice) { heard.push_back(notice.body.index()); });
    connection.Connect(server.Endpoint());

    connection.Send(Command{Hello{user.ticket, "1"}});
    connection.Send(Command{Enter{.mode = EntryMode::JoinOrCreate, .name = "room"}});
    connection.Send(Command{Write{PlayerPropertiesChange{{{"Y", true}}}}});
    connection.Send(Command{Leave{}});
    connection.Send(Command{Enter{.mode = EntryMode::Join, .name = "gone"}});
    connection.Send(Command{FindFriends{{user.userId}}});
    PollUntil(network, [&] { return heard.size() == 6; });

    const auto indexOf = []<class Body>(Body) { return Notice{Body{}}.body.index(); };
    EXPECT_THAT(heard, testing::ElementsAre(indexOf(Welcome{}), indexOf(Entered{}), indexOf(Written{}), indexOf(Left{}),
                                            indexOf(EntryRefused{}), indexOf(FriendsFound{})));
}

}  // namespace
}  // namespace korvalen

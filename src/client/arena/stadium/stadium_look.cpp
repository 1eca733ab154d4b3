/*
 * Reads the stadium's colours and lighting from a data asset and checks the lists that the
 * builders index or pick from.
 */
#include "client/arena/stadium/stadium_look.h"

#include "base/asset_store.h"

namespace korvalen {

StadiumLook StadiumLook::Load(const AssetStore& assets, std::string_view asset) {
    const DataNode node = assets.ReadData(asset);
    StadiumLook look;
    node.Get("lighting", look.lighting);
    node.Get("grass", look.grass);
    node.Get("apron", look.apron);
    node.Get("land", look.land);
    node.Get("hills", look.hills);
    node.Get("farHills", look.farHills);
    node.Get("teams", look.teams);
    node.Get("seats", look.seats);
    node.Get("shirts", look.shirts);
    node.Get("skins", look.skins);
    // Teams and seats are read at the fixed places 0 and 1.
    node.Require(look.teams.size() == 2 && look.seats.size() == 2, "teams and seats need two colours each");
    // A random pick needs at least one entry.
    node.Require(!look.shirts.empty() && !look.skins.empty(), "shirts and skins cannot be empty");
    return look;
}

}  // namespace korvalen

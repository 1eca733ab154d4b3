/*
 * Fills a Tunables from a data node, each field under its own name. Match time alone is read with
 * explicit bounds, from 1 to kLongestMatch.
 */
#include "arcade/settings/tunables.h"

#include "base/data_node.h"

namespace korvalen::arcade {

void Read(const DataNode& node, Tunables& tunables) {
    tunables.matchTime = node["matchTime"].AsInt(1, kLongestMatch);
    node.Get("teamPlayerCount", tunables.teamPlayerCount);
    node.Get("carSpeed", tunables.carSpeed);
    node.Get("cameraID", tunables.cameraID);
    node.Get("adsFrequency", tunables.adsFrequency);
    // The switches belong to the base struct but sit in the same node as the numbers, not in one
    // of their own.
    node.Get("dashOn", tunables.dashOn);
    node.Get("loseSeasonProgressOn", tunables.loseSeasonProgressOn);
    node.Get("seasonOn", tunables.seasonOn);
    node.Get("changeEnvironment", tunables.changeEnvironment);
    node.Get("changeBall", tunables.changeBall);
    node.Get("loseProgressWhenTie", tunables.loseProgressWhenTie);
    node.Get("tutorialOn", tunables.tutorialOn);
}

}  // namespace korvalen::arcade

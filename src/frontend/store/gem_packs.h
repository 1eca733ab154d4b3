#pragma once

namespace korvalen {

// Takes the player to the gem packs, and says why.
void SendToGemPacks();

}  // namespace korvalen

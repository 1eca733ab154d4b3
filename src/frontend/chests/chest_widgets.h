#pragma once

namespace korvalen {

class OrvoMenuManager;

// Gives the menu its chest slots and their popup, the free chest, the goal chest and the screen on which chests open.
// They are drawn once the LootManager is ready.
void BuildChestWidgets(OrvoMenuManager& menu);

}  // namespace korvalen

#pragma once

namespace korvalen {

class OrvoMenuManager;

// Fills the menu's store with the chest and coin offers, and with the gem packs once the app store has named their
// prices.
void BuildStorePanel(OrvoMenuManager& menu);

}  // namespace korvalen

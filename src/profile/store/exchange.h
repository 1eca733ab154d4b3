#pragma once

#include "profile/economy/economy_hooks.h"

namespace korvalen {

class Scene;
struct ConvertableProduct;

// False, with a toast, while the player is ready in a party.
bool CanUseStore(Scene& scene);

// Pays for an offer in gems, and credits its coins or opens its chest on the spot.
Payment Exchange(Scene& scene, const ConvertableProduct& offer);

}  // namespace korvalen

#pragma once

#include "engine/scene/scene.h"

namespace korvalen {

// Calls one of the menus' hooks, if anything provides it: `Tell(scene, &MenuToasts::ShowNotificationMessage, text)`.
template <class Hook, class... Parameters, class... Arguments>
void Tell(Scene& scene, void (Hook::*operation)(Parameters...), const Arguments&... arguments) {
    if (Hook* hook = scene.Services().Find<Hook>()) (hook->*operation)(arguments...);
}

}  // namespace korvalen

#pragma once

#include "engine/scene/component.h"

namespace korvalen {

// Starts the SocialNetwork service, and stops the game's clock while that covers the screen. It is a service of the
// scene itself.
class SocialInitHandler final : public Component {
public:
    void Init();

private:
    void Awake() override;
    void InitCallBack();
    void OnHideGame(bool isGameShown);
};

}  // namespace korvalen

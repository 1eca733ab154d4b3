#include "arcade_menus/tutorial/tutorial_manager.h"

namespace korvalen::arcade {

void TutorialManager::Awake() {
    Singleton::Awake();
    if (IsInstance()) GetScene().Services().Provide<Tutorial>(*this);
}
void TutorialManager::Update() {}
void TutorialManager::OnTriggerEnter(RigidBody&) {}
void TutorialManager::TutorialStep01() {}
void TutorialManager::TutorialStep01A() {}
void TutorialManager::TutorialStep02() {}
void TutorialManager::TutorialStep03() {}
void TutorialManager::TutorialStep04() {}
void TutorialManager::IncreaseDashCountText() {}
void TutorialManager::TutorialComplete() {}
void TutorialManager::SkipTutorial() {}
void TutorialManager::ShowSkipButtonWithDelay() {}
void TutorialManager::Dismiss() {}
void TutorialManager::CountDash() {}
void TutorialManager::Build(const DataNode& /*node*/) {}

}  // namespace korvalen::arcade

#pragma once

namespace korvalen {

class SceneObject;
class TestStore;

// The sheet on which a purchase in the test store is confirmed, cancelled or made to fail. It has a canvas of its own,
// in front of the game, as a phone's store would.
void BuildTestStoreSheet(SceneObject& parent, TestStore& store);

}  // namespace korvalen

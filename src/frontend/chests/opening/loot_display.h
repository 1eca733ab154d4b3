#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvalen {

struct ReturnLoot;

// The card face of one entry of a chest's loot.
class LootDisplay final : public Component {
public:
    static inline const Vec2 kSize{500, 640};

    // Centred on its parent, and face up.
    static LootDisplay& Build(SceneObject& parent, const ReturnLoot& entry);

    // Flies up out of the chest face down, and turns over.
    void Throw();

private:
    Handle<SceneObject> _rays;
    Handle<SceneObject> _front;
    Handle<SceneObject> _back;
    Handle<SceneObject> _count;
};

// The caption above a car that stands on its stage.
void BuildNewCarBanner(SceneObject& parent, const ReturnLoot& entry);

}  // namespace korvalen

#pragma once

#include "engine/scene/component.h"

namespace korvalen {

// Fades the mesh of its object while the mesh's bounds are between the camera and what the camera is filming.
class SeeThrough final : public Component {
public:
    explicit SeeThrough(float fadedOpacity) : _fadedOpacity(fadedOpacity) {}

private:
    void LateUpdate() override;

    float _fadedOpacity;
};

}  // namespace korvalen

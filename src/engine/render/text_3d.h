#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/render/drawable.h"

namespace korvalen {

class Texture;

// One line of outlined text that stands on its object, turned to the camera and in front of everything else.
class Text3D final : public Drawable {
public:
    explicit Text3D(std::string text = {});
    ~Text3D() override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    Color color;
    float size = 0.8F;

    // So that it can be read from any distance, its size on screen stays between these fractions of the height.
    float smallestOnScreen = 0.021F;
    float largestOnScreen = 0.034F;

    void Submit(RenderQueue& queue) override;

private:
    std::string _text;
    std::unique_ptr<Texture> _picture;
};

}  // namespace korvalen

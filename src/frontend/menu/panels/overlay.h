#pragma once

#include <string>

namespace korvalen {

class SceneObject;

// A titled popup with a cross that hides it. It starts hidden.
struct Overlay {
    static Overlay Build(SceneObject& parent, const std::string& name, std::string title, float width);

    SceneObject& root;     // to show and hide
    SceneObject& content;  // a column
};

}  // namespace korvalen

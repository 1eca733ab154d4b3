#pragma once

#include "engine/scene/component.h"

namespace korvalen {

// Something that a view creates during a match and drops with the match, or as soon as it says that it is done.
class GUIWidget : public Component {
public:
    virtual bool IsActive() const { return true; }
    virtual void Initialize() {}
    virtual void Deinitialize() {}
};

}  // namespace korvalen

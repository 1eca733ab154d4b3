#pragma once

#include "lockstep/physics/step/active_body.h"

namespace korvalen::lockstep {

// A contact with the two things that it is between: a body, and either another body or a static collider.
struct FoundContact {
    Contact contact;
    ActiveBody* first = nullptr;
    ActiveBody* second = nullptr;
    Neighbor* neighbor = nullptr;
    Fixed gap;   // left between them; negative when they overlap
    Fixed time;  // the share of the step that passes before they meet

    bool IsSolid() const { return !contact.IsTrigger && !contact.IsIgnored; }

    // How much of any change between the two falls to the first: the lighter it is, the more.
    Fixed FirstShare() const {
        return second ? first->body.InverseMass / (first->body.InverseMass + second->body.InverseMass) : 1;
    }
};

inline constexpr size_t kMaxContacts = 96;
using FoundContacts = BoundedList<FoundContact, kMaxContacts>;

// Adds the static colliders that the bodies touch now, then the pairs of bodies that touch at any time in the step.
void FindContacts(ActiveBodies& bodies, Fixed deltaTime, FoundContacts& contacts);

}  // namespace korvalen::lockstep

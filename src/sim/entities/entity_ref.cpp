/*
 * Gives entity kinds their names and guards the conversion from an untyped handle to a typed one.
 */
#include "sim/entities/entity_ref.h"

#include <stdexcept>

#include <fmt/core.h>

namespace korvalen::sim {

std::string_view NameOf(EntityTypes type) {
    switch (type) {
        case EntityTypes::Ball: return "Ball";
        case EntityTypes::Car: return "Car";
        case EntityTypes::Gameplay: return "Gameplay";
        case EntityTypes::Ghost: return "Ghost";
        case EntityTypes::Level: return "Level";
        default: return "None";
    }
}

// A handle of kind None passes, and the converting constructor then leaves the typed handle at its
// default.
void EntityRef::RequireType(EntityTypes expected) const {
    if (Type == EntityTypes::None || Type == expected) return;
    throw std::invalid_argument(
        fmt::format("entity_ref can't be converted to EntityRef{}, it has type {}", NameOf(expected), NameOf(Type)));
}

}  // namespace korvalen::sim

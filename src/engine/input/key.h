#pragma once

namespace korvalen {

// The keys that anything listens to. A letter is the key that types it on the player's layout.
enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Enter, Escape, Backspace, Delete, Home, End, Left, Right, Up, Down, Control, Alt, Shift,
    // clang-format on
    Count
};

}  // namespace korvalen

#pragma once

#include <string>

namespace korvalen {

// The names of the modes, by the TextID of their gameplay settings.
struct TextDatabase {
    static std::string Get(int textID) {
        switch (textID) {
            case 10'000'000: return "Tutorial";
            case 10'000'001: return "1 VS 1";
            case 10'000'002: return "2 VS 2";
            case 10'000'003: return "3 VS 3";
            default: return "?" + std::to_string(textID);
        }
    }
};

}  // namespace korvalen

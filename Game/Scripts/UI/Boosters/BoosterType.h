/*
 * Numbers the boosters and gives their names as text. The values matter: UIBoosters uses them as
 * keys of the saved counts and, less one, as button positions.
 */
#pragma once
#include <cstdint>
#include <string_view>

// The four boosters; None while nothing is selected.
enum class BoosterType : int32_t { None = 0, Booster_1 = 1, Booster_2 = 2, Booster_3 = 3, Booster_4 = 4 };

inline std::string_view BoosterTypeName(BoosterType t) {
    switch (t) {
        case BoosterType::None: return "None";
        case BoosterType::Booster_1: return "Booster_1";
        case BoosterType::Booster_2: return "Booster_2";
        case BoosterType::Booster_3: return "Booster_3";
        case BoosterType::Booster_4: return "Booster_4";
    }
    return {};
}

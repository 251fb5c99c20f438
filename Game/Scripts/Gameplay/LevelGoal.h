#pragma once
// One goal of a level: a kind and the amount it needs. Goals are told apart
// by identity, so a level holds them by shared pointer; two goals of one kind
// with the same amount are still two goals.
#include <cstdint>
#include <optional>
#include <string_view>

class LevelGoal {
public:
    enum class GoalType : int32_t { Type1 = 0, Type2 = 1, Type3 = 2 };

    GoalType Type = GoalType::Type1;
    // Only the amount of the goal's own kind counts.
    int Type1Amount = 0;
    int Type2Amount = 0;
    int Type3Amount = 0;

    int AmountFor(GoalType type) const {
        switch (type) {
            case GoalType::Type1: return Type1Amount;
            case GoalType::Type2: return Type2Amount;
            case GoalType::Type3: return Type3Amount;
        }
        return 0;
    }
    int Amount() const { return AmountFor(Type); }

    static std::string_view TypeName(GoalType t) {
        switch (t) {
            case GoalType::Type1: return "Type1";
            case GoalType::Type2: return "Type2";
            case GoalType::Type3: return "Type3";
        }
        return {};
    }
};

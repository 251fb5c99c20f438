#pragma once
// A tuning range of integers; Random draws from From (included) to To
// (excluded), and gives From when the two are equal.
struct IntRange {
    int From = 0;
    int To = 0;
    int Random() const;
};

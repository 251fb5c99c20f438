#pragma once
// A tuning range of floats; Random draws from From to To, both included.
struct FloatRange {
    float From = 0;
    float To = 0;
    float Random() const;
};

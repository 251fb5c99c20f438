#pragma once
// A random order of a list: every element gets a fresh key drawn from the
// global random generator and the list is sorted by key, keeping the input
// order of equal keys. Each call draws a new order; keep the result to keep
// the order.
#include <algorithm>
#include <utility>
#include <vector>

#include "Engine/Time/Random.h"

class IEnumerableExtensions {
public:
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& items) {
        std::vector<std::pair<float, size_t>> keys;
        keys.reserve(items.size());
        for (size_t i = 0; i < items.size(); ++i) keys.emplace_back(Engine::Random::value(), i);
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> out;
        out.reserve(items.size());
        for (const auto& k : keys) out.push_back(items[k.second]);
        return out;
    }
};

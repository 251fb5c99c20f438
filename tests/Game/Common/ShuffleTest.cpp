/*
 * Tests Shuffle, which returns a lazy view over a sequence. Walking the view draws one random key
 * per element and yields the elements sorted by key, so each walk gives a new order, and the seed
 * set just before a walk decides it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <numeric>
#include <string>
#include <vector>

#include "Engine/Time/Random.h"
#include "Game/Scripts/Common/Extensions/IEnumerableExtensions.h"

namespace {

TEST(ShuffleTest, EmptyAndSingleSequences) {
    std::vector<int> none;
    auto s = IEnumerableExtensions::Shuffle(none);
    EXPECT_TRUE(s.begin() == s.end());
    EXPECT_TRUE(s.ToVector().empty());
    // A temporary source lives in the view; the view converts to a list.
    std::vector<std::string> kept = IEnumerableExtensions::Shuffle(std::vector<std::string>{"only"});
    EXPECT_EQ(kept, (std::vector<std::string>{"only"}));
}

TEST(ShuffleTest, LazyEveryWalkDrawsFreshKeysAndKeepsAllElements) {
    Engine::Random::InitState(11);
    std::list<int> source(20);
    std::iota(source.begin(), source.end(), 0);
    const float firstDraw = [] {
        Engine::Random::InitState(11);
        return Engine::Random::value();
    }();
    // Seeds again after noting the first draw. Had Shuffle taken a number itself, the next value
    // would be the second of the series.
    Engine::Random::InitState(11);
    auto shuffled = IEnumerableExtensions::Shuffle(source);
    EXPECT_EQ(Engine::Random::value(), firstDraw) << "nothing is drawn before the walk";

    // The walk reads the source as it is then.
    source.push_back(20);
    Engine::Random::InitState(11);
    std::vector<int> a = shuffled.ToVector();
    // This walk continues the random series where the first one stopped, so its 21 keys are
    // different ones.
    std::vector<int> b(shuffled.begin(), shuffled.end());
    ASSERT_EQ(a.size(), 21u);
    EXPECT_NE(a, b) << "two walks, two orders";
    for (auto* order : {&a, &b}) {
        std::vector<int> sorted = *order;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> expected(21);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(sorted, expected);
    }

    // Reproducible from the seed: one key per element in source order, sorted ascending.
    Engine::Random::InitState(11);
    std::vector<std::pair<float, int>> keyed;
    for (int v : source) keyed.push_back({Engine::Random::value(), v});
    // A stable sort keeps elements with equal keys in source order.
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& x, auto& y) { return x.first < y.first; });
    std::vector<int> byKeys;
    for (auto& k : keyed) byKeys.push_back(k.second);
    EXPECT_EQ(a, byKeys);
}

}  // namespace

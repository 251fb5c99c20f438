// The curve rules on made-up figures: a catalogue of ten stretches that
// keeps every rule, then one change at a time that breaks exactly one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/Content/CurveRules.h"

namespace {

using Content::CurveRules;
using Content::LevelFigures;

// Ten stretches, each a point harder than the one before: an easy start, a
// rise, the bonus dip at 7, a hard 9th, the boss.
std::vector<LevelFigures> TenStretches() {
    const double first[] = {20, 26, 32, 36, 40, 44, 28, 42, 55, 75};
    std::vector<LevelFigures> levels;
    for (int stretch = 0; stretch < 10; ++stretch)
        for (int i = 0; i < 10; ++i) {
            LevelFigures l;
            l.name = std::string("L").append(std::to_string(stretch * 10 + i + 1));
            l.type = i == 6 ? LevelType::Bonus : i == 9 ? LevelType::Boss : LevelType::Common;
            l.judged = true;
            l.score = first[i] + stretch;
            l.randomWinRate = 0.5;
            levels.push_back(l);
        }
    return levels;
}

TEST(CurveRulesTest, EachRuleNamesTheLevelThatBreaksIt) {
    using Levels = std::vector<LevelFigures>;
    struct Case {
        const char* what;
        std::function<void(Levels&)> change;
        const char* violation;  // "" when the change breaks nothing
    } cases[] = {
        {"as built", [](Levels&) {}, ""},
        {"the fifth level may be won by anything", [](Levels& l) { l[4].randomWinRate = 0.95; }, ""},
        {"the sixth may not", [](Levels& l) { l[5].randomWinRate = 0.95; }, "L6: won by 95.0 % of random playouts, more than 80.0 %"},
        {"nearly never won", [](Levels& l) { l[11].randomWinRate = 0.005; }, "L12: won by 0.5 % of random playouts, less than 1.0 %"},
        {"easy to hard", [](Levels& l) { l[1].score = 52; }, "L2: scores 52.0 (hard) right after L1 at 20.0 (easy)"},
        {"a bonus no breather", [](Levels& l) { l[6].score = 50; }, "L7: a bonus level scoring 50.0, not below L6"},
        {"a boss not the hardest", [](Levels& l) { l[9].score = 54; }, "L10: a boss scoring 54.0, not above L9 at 55.0"},
        {"a later boss only hard", [](Levels& l) { l[19].score = 69; }, "L20: a boss scoring 69.0 (hard), below the expert band"},
        {"no boss at the end", [](Levels& l) { l[99].type = LevelType::Common; }, "L100: ends stretch 10 (L91 to L100) but is no boss"},
        {"a stretch falling back",
         [](Levels& l) {
             for (int i = 10; i < 20; ++i) l[i].score -= 4.5;
         },
         "stretch 2 (L11 to L20): mean score 36.30, more than 3.0 under stretch 1's 39.80"},
        {"a flat curve",
         [](Levels& l) {
             for (int i = 10; i < 100; ++i) l[i].score = l[i % 10].score;
         },
         "stretches 6 to 10 (L51 to L100): mean score 39.80, not above stretches 1 to 5's 39.80"},
        {"a stretch still being filled",
         [](Levels& l) {
             for (int i = 0; i < 3; ++i) l.push_back(l[i]);
         },
         ""},
        // Left out of the other rules: its stretch has no mean, its neighbours no jump.
        {"a level without figures",
         [](Levels& l) {
             l[14].judged = false;
             l[14].score = 0;
         },
         "L15: has no figures"},
    };
    for (const Case& c : cases) {
        Levels levels = TenStretches();
        c.change(levels);
        const std::vector<std::string> found = CurveRules::Violations(levels);
        if (std::string(c.violation).empty()) {
            EXPECT_TRUE(found.empty()) << c.what << ": " << (found.empty() ? "" : found[0]);
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << c.what << (found.empty() ? "" : ": " + found[0] + (found.size() > 1 ? " | " + found[1] : ""));
        EXPECT_EQ(found[0].rfind(c.violation, 0), 0u) << c.what << ": " << found[0];
    }
}

}  // namespace

// The curve rules on made-up figures: a catalogue of two stretches that
// keeps every rule, then one change at a time that breaks exactly one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/Content/CurveRules.h"

namespace {

using Content::CurveRules;
using Content::LevelFigures;

std::vector<LevelFigures> TwoStretches() {
    // Easy start, a rise, the bonus dip at 7, hard 9th, the boss; the second
    // stretch a little harder everywhere.
    const double first[] = {20, 28, 33, 38, 42, 46, 25, 45, 55, 72};
    std::vector<LevelFigures> levels;
    for (int stretch = 0; stretch < 2; ++stretch)
        for (int i = 0; i < 10; ++i) {
            LevelFigures l;
            l.name = std::string("L").append(std::to_string(stretch * 10 + i + 1));
            l.type = i == 6 ? LevelType::Bonus : i == 9 ? LevelType::Boss : LevelType::Common;
            l.judged = true;
            l.score = first[i] + 5 * stretch;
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
        {"no boss at the end", [](Levels& l) { l[19].type = LevelType::Common; }, "L20: ends stretch 2 (L11 to L20) but is no boss"},
        {"a flat curve",
         [](Levels& l) {
             for (int i = 10; i < 20; ++i) l[i].score = l[i - 10].score;
         },
         "stretch 2 (L11 to L20): mean score 40.40, not above the previous stretch's 40.40"},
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
        Levels levels = TwoStretches();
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

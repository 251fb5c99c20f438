/*
 * Parses JSON texts that are too deep, out of range or broken off, and checks the path and message
 * of each failure; then parses documents at and below the depth limit to show that these still
 * load.
 */
#include "Engine/Platform/JsonText.h"

#include <gtest/gtest.h>

using Engine::JsonText;

namespace {

// Gives `depth` lists one inside the other, so 3 makes [[[]]].
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// "[0][0]..." for the first element of each of `depth` nested lists.
std::string FirstOf(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s.append("[0]");
    return s;
}

// Each failure says where in the document it happened and what went wrong.
TEST(JsonTextTest, RefusesWhatNoLaterStepCouldHandleAndSaysWhere) {
    struct Case {
        const char* what;
        std::string text;
        std::string path;
        const char* message;
    };
    // The path names the first list beyond the limit. The root is level 1, so 64 steps of [0] lead
    // to level 65; under $.a[2], itself level 3, 62 steps are enough. The text cut short has ten
    // characters on its second line, and the column given is the one after them.
    const Case cases[] = {
        {"nesting without end", Nested(100000), std::string("$").append(FirstOf(JsonText::kMaxDepth)), "nesting deeper than 64"},
        {"deep list inside an object", R"({"a": [1, 2, )" + Nested(70) + "]}", std::string("$.a[2]").append(FirstOf(JsonText::kMaxDepth - 2)),
         "nesting deeper than 64"},
        {"number beyond a double", R"({"values": {"Level": 7, "Coins": 1e999}})", "$.values.Coins",
         "expected a number within the range of a double"},
        {"negative number beyond a double", "[0, 1, -1e400]", "$[2]", "expected a number within the range of a double"},
        {"cut short", "{\n  \"a\": [1,", "$", "expected valid JSON, the text breaks off at line 2, column 11"},
        {"empty", "", "$", "expected valid JSON, the text is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JsonText::Failure failure;
        EXPECT_FALSE(JsonText::Parse(c.text, failure));
        EXPECT_EQ(failure.path, c.path);
        EXPECT_EQ(failure.message, c.message);
    }
}

TEST(JsonTextTest, ReadsDocumentsUpToTheLimit) {
    JsonText::Failure failure;
    // Exactly 64 levels, the deepest nesting still accepted.
    auto deepest = JsonText::Parse(Nested(JsonText::kMaxDepth), failure);
    ASSERT_TRUE(deepest) << failure.Text();
    auto doc = JsonText::Parse(R"({"a": [1, {"b": 2.5}], "c": "x"})", failure);
    ASSERT_TRUE(doc) << failure.Text();
    EXPECT_EQ((*doc)["a"][1]["b"].get<double>(), 2.5);
    EXPECT_EQ((*doc)["c"], "x");
}

}  // namespace

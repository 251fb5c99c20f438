/*
 * Checks how the game's settings are read from JSON, which values may be left out, and what is
 * reported when a file can't be used. Some tests hand an edited copy of the shipped document
 * straight to FromJson, while others write a file and go through LoadOrReport and Instance, which
 * find it under the resource root. That root and the loaded settings are shared by the whole
 * process, so the fixture points the root at a folder of its own and unloads the settings before
 * and after each test. Broken documents are mostly the shipped one with a single change, so the
 * reported field can only be the changed one.
 */
#include "Game/Scripts/Settings/SettingsFacade.h"

#include <gtest/gtest.h>

#include <sstream>

#include "Engine/Platform/Resources.h"
#include "tests/Engine/Prefs/PrefsTestSupport.h"

namespace {

// Found from the fixtures folder, which is fixed when the tests are built, so the working
// directory of the run plays no part unless that path is itself relative.
const std::filesystem::path kShippedAssets = std::filesystem::path(COMMUTE_FIXTURES_DIR) / "../../assets";

// Hands out a fresh document on each call, so a test can change its copy without touching the file
// or another test's copy.
nlohmann::json Shipped() {
    return Engine::Resources::LoadJsonFile(kShippedAssets / "Settings/Settings Facade.json");
}

// An assets folder of its own holding one settings file.
class SettingsFacadeTest : public ::testing::Test {
protected:
    // Leaves the Settings folder empty: a test that wants a file calls Write first, and one that
    // doesn't sees a missing file. The link targets are made absolute because a relative target
    // would be looked up from the temporary folder that holds the link.
    SettingsFacadeTest() {
        std::filesystem::create_directories(dir.path() / "Settings");
        // The shipped settings name sound profiles; let them resolve to the shipped sounds.
        for (const char* folder : {"Sounds", "Audio"})
            std::filesystem::create_directory_symlink(std::filesystem::absolute(kShippedAssets / folder), dir.path() / folder);
        // The root has to change before anything asks for the settings, as they are looked up
        // beneath it.
        Engine::Resources::SetRoot(dir.path());
        SettingsFacade::Unload();
    }
    // This body runs before the member dir is destroyed, so the root has already left the
    // temporary folder when that goes away. The root returns to the fixed name "assets", not to
    // whatever it was before the test.
    ~SettingsFacadeTest() override {
        SettingsFacade::Unload();
        Engine::Resources::SetRoot("assets");
    }
    // The same relative path as the shipped file, so the loader finds it once the root is this
    // folder.
    std::filesystem::path File() const { return dir.path() / "Settings/Settings Facade.json"; }
    void Write(const std::string& text) { TestSupport::WriteFile(File(), text); }

    TestSupport::TempDir dir;
};

}  // namespace

TEST_F(SettingsFacadeTest, TheShippedSettingsLoad) {
    // Replaces the root set by the fixture for this one test; the destructor puts the usual one
    // back.
    Engine::Resources::SetRoot(kShippedAssets);
    std::ostringstream err;
    // ASSERT stops here on failure and prints the reported reason, before the null settings could
    // be used below.
    ASSERT_TRUE(SettingsFacade::LoadOrReport(err)) << err.str();
    const SettingsFacade* s = SettingsFacade::Instance();
    ASSERT_NE(s, nullptr);
    // Only lower bounds are checked, so the shipped delays can be tuned without changing this
    // test, but a zero would fail it.
    EXPECT_GT(s->JuiceSettings().WinScreen().ScreenDelay, 0.0f);
    EXPECT_GT(s->StartupSettings().LoadingScreenDuration(), 0.0f);
    EXPECT_FALSE(s->StartupSettings().DeveloperMode()) << "the shipped game is a player's";
    EXPECT_FALSE(s->JuiceSettings().Goals().Type1Sprite.empty());
}

TEST_F(SettingsFacadeTest, FieldsLeftOutTakeTheirFixedDefaults) {
    auto doc = Shipped();
    // The group is emptied, not removed: its fields have defaults, while a whole group that is
    // absent can be an error, as the "missing group" case below shows for _startupSettings.
    doc["_cameraSettings"] = nlohmann::json::object();
    auto& bounce = doc["_juiceSettings"]["_winScreen"]["CoinsCountBounceOnIncrement"];
    bounce.erase("Vibrato");
    bounce.erase("Elasticity");
    // A sound may be switched off in two ways, by an explicit null here or by leaving the field
    // out as on the next line. Both must give a null pointer and not an error.
    doc["_juiceSettings"]["_winScreen"]["VictorySound"] = nullptr;
    doc["_juiceSettings"]["_loseScreen"].erase("DefeatSound");
    auto s = SettingsFacade::FromJson(doc, "test");
    EXPECT_FLOAT_EQ(s->CameraSettings().FromApInitToApSpeed(), 0.2f);
    EXPECT_FLOAT_EQ(s->CameraSettings().CameraSwitchSpeed(), 0.2f);
    const auto& b = s->JuiceSettings().WinScreen().CoinsCountBounceOnIncrement;
    EXPECT_EQ(b.Vibrato, 10);
    EXPECT_FLOAT_EQ(b.Elasticity, 1.0f);
    EXPECT_EQ(s->JuiceSettings().WinScreen().VictorySound, nullptr);
    EXPECT_EQ(s->JuiceSettings().LoseScreen().DefeatSound, nullptr);
}

TEST_F(SettingsFacadeTest, ValuesAreReadWhereTheyAreWritten) {
    auto doc = Shipped();
    // A reference into doc, so the edits below land in the document that is handed to FromJson.
    auto& win = doc["_juiceSettings"]["_winScreen"];
    win["MovesLeftAppearEase"] = "InOutElastic";
    win["MovesLeftToCoinsCounterScale"] = {0.5, 0.25, 2};
    // A position range takes negative whole numbers, unlike a duration range, where the broken
    // cases below show -0.5 being refused.
    win["CoinsConfiguration"]["XPositionRange"] = {{"From", -7}, {"To", 9}};
    win["CoinsConfiguration"]["MoveToEndDuration"] = {{"From", 0.5}, {"To", 0.75}};
    // Each key starts with its time and value. Evaluating at 4 lands exactly on the second key, so
    // 0.2 is expected however the curve runs between the keys.
    win["MovesLeftAppearDuration"] = {{"keys", {{0, 0.4, 0, 0}, {4, 0.2, 0, 0}}}};
    // Zero is a real value here and must not be taken for a missing one; the field accepts just 0
    // and 1.
    doc["_juiceSettings"]["_goals"]["CompleteMarkFadeIn"]["TargetAlpha"] = 0;
    doc["_juiceSettings"]["_loseScreen"]["CameraShake"]["Randomness"] = 45;
    doc["_cheatsSettings"]["_handHideDuration"] = 0.75;
    auto s = SettingsFacade::FromJson(doc, "test");
    const auto& w = s->JuiceSettings().WinScreen();
    EXPECT_EQ(w.MovesLeftAppearEase, Engine::Ease::InOutElastic);
    EXPECT_FLOAT_EQ(w.MovesLeftToCoinsCounterScale.y, 0.25f);
    EXPECT_FLOAT_EQ(w.MovesLeftToCoinsCounterScale.z, 2.0f);
    EXPECT_EQ(w.CoinsConfiguration.XPositionRange.From, -7);
    EXPECT_EQ(w.CoinsConfiguration.XPositionRange.To, 9);
    EXPECT_FLOAT_EQ(w.CoinsConfiguration.MoveToEndDuration.To, 0.75f);
    EXPECT_NEAR(w.MovesLeftAppearDuration.Evaluate(4), 0.2f, 1e-5);
    EXPECT_EQ(s->JuiceSettings().Goals().CompleteMarkFadeIn.TargetAlpha, 0);
    EXPECT_FLOAT_EQ(s->JuiceSettings().LoseScreen().CameraShake.Randomness, 45.0f);
    EXPECT_FLOAT_EQ(s->CheatsSettings().HandHideDuration(), 0.75f);
}

// Every broken file gives one line naming the file, the field and what was expected.
TEST_F(SettingsFacadeTest, ABrokenFileIsReportedWithItsFieldAndExpectation) {
    using nlohmann::json;
    // One way to spoil the settings, with the message it must give. Either breakIt edits a copy of
    // the shipped document, or it is null and text is written as it stands, which allows input
    // that a parsed document could not hold.
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;  // null: the raw text below is written instead
        std::string text;
        // Looked for as a part of the reported line, so an entry may stop early, as "expected
        // [time, value" does.
        const char* message;
    };
    // Limits are tried from outside: a camera speed of 0 lies below the lowest allowed 0.001, and
    // an opacity of 3 above 1. In the "not JSON" case the second line has two spaces, the 17
    // characters of the quoted name, a colon, a space and the brace, which makes 22, so the stray
    // comma stands in column 23. The number 1e999 is beyond a double's largest value, near
    // 1.8e308. The 100000 nested brackets must end in a message at the depth limit of 64, not in
    // an exhausted stack.
    const Case cases[] = {
        {"missing field", [](json& d) { d["_juiceSettings"]["_winScreen"].erase("ScreenDelay"); }, "",
         "_juiceSettings._winScreen.ScreenDelay: expected a value, the field is missing"},
        {"missing group", [](json& d) { d.erase("_startupSettings"); }, "",
         "_startupSettings: expected a value, the field is missing"},
        {"unknown ease", [](json& d) { d["_cheatsSettings"]["_handAppearEase"] = "Bouncy"; }, "",
         "_cheatsSettings._handAppearEase: expected the name of an ease"},
        {"text for a switch", [](json& d) { d["_startupSettings"]["developerMode"] = "yes"; }, "",
         "_startupSettings.developerMode: expected true or false, found \"yes\""},
        {"text for a number", [](json& d) { d["_cameraSettings"]["_cameraSwitchSpeed"] = "fast"; }, "",
         "_cameraSettings._cameraSwitchSpeed: expected a number, found \"fast\""},
        {"short vector",
         [](json& d) { d["_juiceSettings"]["_winScreen"]["CoinsCountBounceOnIncrement"]["Punch"] = {1, 2}; }, "",
         "_juiceSettings._winScreen.CoinsCountBounceOnIncrement.Punch: expected three numbers [x, y, z], found [1,2]"},
        {"fraction for a count",
         [](json& d) { d["_juiceSettings"]["_goals"]["GoalCompleteBounce"]["Vibrato"] = 2.5; }, "",
         "_juiceSettings._goals.GoalCompleteBounce.Vibrato: expected a whole number, found 2.5"},
        {"alpha neither 0 nor 1",
         [](json& d) { d["_juiceSettings"]["_goals"]["CompleteMarkFadeIn"]["TargetAlpha"] = 2; }, "",
         "_juiceSettings._goals.CompleteMarkFadeIn.TargetAlpha: expected 0 (transparent) or 1 (opaque), found 2"},
        {"bad curve key",
         [](json& d) { d["_juiceSettings"]["_winScreen"]["CoinsConfiguration"]["MoveToInitCurve"] = {{"keys", {{0, 1}}}}; },
         "", "_juiceSettings._winScreen.CoinsConfiguration.MoveToInitCurve.keys[0]: expected [time, value"},
        {"range bound as text",
         [](json& d) { d["_juiceSettings"]["_winScreen"]["CoinsConfiguration"]["YPositionRange"]["To"] = "ten"; },
         "", "_juiceSettings._winScreen.CoinsConfiguration.YPositionRange.To: expected a whole number"},
        {"flag as number", [](json& d) { d["_juiceSettings"]["_loseScreen"]["ShakeEnabled"] = 1; }, "",
         "_juiceSettings._loseScreen.ShakeEnabled: expected true or false, found 1"},
        {"missing sound profile",
         [](json& d) { d["_juiceSettings"]["_winScreen"]["VictorySound"] = "Sounds/Profiles/Nothing"; }, "",
         "_juiceSettings._winScreen.VictorySound: "},
        {"group of the wrong kind", [](json& d) { d["_juiceSettings"] = json::array(); }, "",
         "_juiceSettings: expected an object, found []"},
        {"not an object", nullptr, "[1, 2]", "(top level): expected an object, found [1,2]"},
        {"not JSON", nullptr, "{\n  \"_cheatsSettings\": {,\n}",
         "$: expected valid JSON, the text breaks off at line 2, column 23"},
        {"misspelt field", [](json& d) { d["_juiceSettings"]["_loseScreen"]["ScreenDelai"] = 1; }, "",
         "_juiceSettings._loseScreen.ScreenDelai: unknown field, expected one of ShakeEnabled, CameraShake, "
         "ScreenDelay, DefeatSound"},
        {"misspelt group", [](json& d) { d["_startupSetings"] = json::object(); }, "",
         "_startupSetings: unknown field"},
        {"shake of two billion oscillations",
         [](json& d) { d["_juiceSettings"]["_loseScreen"]["CameraShake"]["Vibrato"] = 2000000000; }, "",
         "_juiceSettings._loseScreen.CameraShake.Vibrato: expected a whole number from 0 to 100, found 2000000000"},
        {"negative duration",
         [](json& d) { d["_juiceSettings"]["_winScreen"]["CoinsCountBounceOnIncrement"]["Duration"] = -1; }, "",
         "_juiceSettings._winScreen.CoinsCountBounceOnIncrement.Duration: expected a number from 0 to 60, found -1"},
        {"negative end of a duration range",
         [](json& d) { d["_juiceSettings"]["_winScreen"]["CoinsConfiguration"]["MoveToEndDuration"]["From"] = -0.5; },
         "", "MoveToEndDuration.From: expected a number from 0 to 60, found -0.5"},
        {"opacity above 1", [](json& d) { d["_juiceSettings"]["_winScreen"]["MovesLeftAppearAlpha"] = 3; }, "",
         "_juiceSettings._winScreen.MovesLeftAppearAlpha: expected a number from 0 to 1, found 3"},
        {"camera that never moves", [](json& d) { d["_cameraSettings"]["_cameraSwitchSpeed"] = 0; }, "",
         "_cameraSettings._cameraSwitchSpeed: expected a number from 0.001 to 1000, found 0"},
        {"number beyond a double", nullptr, "{\"_startupSettings\": {\"_loadingScreenDuration\": 1e999}}",
         "$._startupSettings._loadingScreenDuration: expected a number within the range of a double"},
        {"nesting without end", nullptr, std::string(100000, '[') + std::string(100000, ']'),
         "[0][0]: nesting deeper than 64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty std::function tests as false, which is how the raw text cases are told apart.
        if (c.breakIt) {
            // Taken anew for each case, so one case's damage doesn't carry over into the next.
            json doc = Shipped();
            c.breakIt(doc);
            Write(doc.dump(2));
        } else {
            Write(c.text);
        }
        std::ostringstream err;
        // Nothing is unloaded between the cases, so this also needs a failed load not to be
        // remembered: each round has to read the file just written.
        EXPECT_FALSE(SettingsFacade::LoadOrReport(err));
        const std::string line = err.str();
        // Exactly one line break, so neither a second complaint nor a value quoted from the file
        // may spread the report over more lines.
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
        EXPECT_NE(line.find(File().string() + ": "), std::string::npos) << line;
        EXPECT_NE(line.find(c.message), std::string::npos) << line;
        // A refused file must not leave half-read settings behind for the game to pick up.
        EXPECT_EQ(SettingsFacade::Instance(), nullptr);
    }
}

// Nothing has been written yet, so the folder is there but the file is not.
TEST_F(SettingsFacadeTest, AMissingFileReadsAsNoneAndIsTriedAgainLater) {
    std::ostringstream err;
    EXPECT_FALSE(SettingsFacade::LoadOrReport(err));
    EXPECT_NE(err.str().find(File().string() + ": file not found"), std::string::npos) << err.str();
    EXPECT_EQ(SettingsFacade::Instance(), nullptr);
    Write(Shipped().dump());
    // There is no Unload or LoadOrReport after the write: Instance has to look for the file again
    // by itself, although it returned null a moment ago.
    EXPECT_NE(SettingsFacade::Instance(), nullptr);
}

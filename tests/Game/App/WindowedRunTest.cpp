// The game in a real window (a virtual X display under the test script):
// `commute --level FILE --window 540x960` plays a few seconds, saves its
// last frame and dumps where the camera put each vehicle. The picture must
// show the board: each uncovered vehicle's paint where the camera projected
// its body, and the cover, not the paint, over a covered one.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "Game/Scripts/Gameplay/BlockColor.h"
#include "tests/Game/Scenes/CommuteRun.h"
#include "Game/Scripts/Visuals/BlockPalette.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    Engine::Color At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 3;
        return {rgb[i] / 255.0f, rgb[i + 1] / 255.0f, rgb[i + 2] / 255.0f, 1};
    }
};

bool Load(const fs::path& file, Picture& out) {
    int n = 0;
    unsigned char* data = stbi_load(file.c_str(), &out.width, &out.height, &n, 3);
    if (!data) return false;
    out.rgb.assign(data, data + static_cast<size_t>(out.width) * out.height * 3);
    stbi_image_free(data);
    return true;
}

BlockColor ColorNamed(const std::string& name) {
    for (int i = 0; i < kBlockColorCount; ++i)
        if (BlockColorName(static_cast<BlockColor>(i)) == name) return static_cast<BlockColor>(i);
    ADD_FAILURE() << "unknown colour " << name;
    return BlockColor::WHITE;
}

// Hue in degrees and saturation of a colour: light and shade change how
// bright a painted face is, not its hue.
struct HueSat {
    float hue, sat;
};
HueSat HueSatOf(Engine::Color c) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    float h = 0;
    if (d > 1e-5f) {
        if (mx == c.r) h = 60 * std::fmod((c.g - c.b) / d + 6, 6.0f);
        else if (mx == c.g) h = 60 * ((c.b - c.r) / d + 2);
        else h = 60 * ((c.r - c.g) / d + 4);
    }
    return {h, mx > 0 ? d / mx : 0};
}

// A lit pixel of the given (chromatic) paint: its hue within a few degrees (the sky light tints pale faces).
bool ShowsPaint(Engine::Color pixel, BlockColor paint) {
    const HueSat p = HueSatOf(BlockPalette::Paint(paint)), q = HueSatOf(pixel);
    const float dh = std::abs(p.hue - q.hue);
    return q.sat > 0.3f && std::min(dh, 360 - dh) < 20;
}

// The share of a small square around (x, y) that reads as `paint`.
float ShareOf(const Picture& pic, float x, float y, BlockColor paint) {
    const int r = 14;
    int hits = 0, all = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const int px = static_cast<int>(x) + dx, py = static_cast<int>(y) + dy;
            if (px < 0 || py < 0 || px >= pic.width || py >= pic.height) continue;
            ++all;
            hits += ShowsPaint(pic.At(px, py), paint) ? 1 : 0;
        }
    return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
}

TEST(WindowedRunTest, TheSavedFrameShowsEachVehiclesPaintWhereTheCameraProjectedIt) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run the suite through scripts/test";
    const fs::path dir = fs::temp_directory_path() / ("commute-windowed-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path shot = dir / "frame.png", dump = dir / "state.json";
    // About three seconds at the game's frame rate.
    const std::string cmd = std::string(COMMUTE_BINARY_DIR) + "/commute --window 540x960 --frames 180 --level " +
                            COMMUTE_FIXTURES_DIR + "/levels/view.json --save-dir " + (dir / "save").string() +
                            " --screenshot " + shot.string() + " --dump-state " + dump.string() + " >" +
                            (dir / "log").string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;

    Picture pic;
    ASSERT_TRUE(Load(shot, pic)) << shot;
    EXPECT_EQ(pic.width, 540);
    EXPECT_EQ(pic.height, 960);
    // Not blank: many colours over the frame.
    std::set<uint32_t> seen;
    for (int y = 0; y < pic.height; y += 4)
        for (int x = 0; x < pic.width; x += 4) {
            const size_t i = (static_cast<size_t>(y) * pic.width + x) * 3;
            seen.insert(pic.rgb[i] << 16 | pic.rgb[i + 1] << 8 | pic.rgb[i + 2]);
        }
    EXPECT_GT(seen.size(), 200u);

    std::ifstream in(dump);
    const nlohmann::json view = nlohmann::json::parse(in).at("view");
    EXPECT_EQ(view.at("screen"), nlohmann::json::array({540, 960}));
    int uncovered = 0, covered = 0;
    for (const auto& v : view.at("vehicles")) {
        const std::string name = v.at("type").get<std::string>() + " " + v.at("color").get<std::string>();
        const float x = v.at("pixel")[0].get<float>(), y = v.at("pixel")[1].get<float>();
        ASSERT_GT(v.at("depth").get<float>(), 0) << name << " is behind the camera";
        ASSERT_TRUE(x >= 0 && y >= 0 && x < 540 && y < 960) << name << " is off the screen";
        const float share = ShareOf(pic, x, y, ColorNamed(v.at("color")));
        if (v.at("hidden").get<bool>()) {
            ++covered;
            EXPECT_LT(share, 0.02f) << name << ": its paint shows through the cover";
        } else {
            ++uncovered;
            EXPECT_GT(share, 0.1f) << name << " at " << x << ", " << y;
        }
    }
    EXPECT_EQ(uncovered, 5);
    EXPECT_EQ(covered, 1);
    fs::remove_all(dir);
}

}  // namespace

#if COMMUTE_WITH_IMGUI
// A developer's window: the cheat menu opened from a script is drawn over its
// panel, in the saved frame too, with the frame-rate counter above it.
TEST(WindowedRunTest, TheOpenCheatMenuIsDrawnOverItsPanel) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run the suite through scripts/test";
    const fs::path dir = fs::temp_directory_path() / ("commute-windowed-cheats-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path shot = dir / "frame.png", dump = dir / "state.json", script = dir / "open.script";
    std::ofstream(script) << "wait 1\ncheat FPS\nclick CheatsOpenButton\nwait 0.3\n";
    const std::string cmd = std::string(COMMUTE_BINARY_DIR) + "/commute --dev --window 540x960 --frames 110 --level " +
                            COMMUTE_FIXTURES_DIR + "/levels/view.json --save-dir " + (dir / "save").string() +
                            " --script " + script.string() + " --screenshot " + shot.string() + " --dump-state " +
                            dump.string() + " >" + (dir / "log").string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    std::ifstream in(dump);
    const nlohmann::json cheats = nlohmann::json::parse(in).at("cheats");
    EXPECT_EQ(cheats.at("open"), true);
    EXPECT_EQ(cheats.at("fps").get<std::string>().rfind("Fps: ", 0), 0u) << cheats.at("fps");

    // The panel is white; its controls are the menu's soft blue, drawn only
    // by the widget layer.
    Picture pic;
    ASSERT_TRUE(Load(shot, pic)) << shot;
    const Engine::Color control = Engine::Color::Hex(0xdbe7ff);
    int blue = 0, all = 0;
    for (int y = 200; y < 780; y += 2)
        for (int x = 30; x < 510; x += 2) {
            const Engine::Color c = pic.At(x, y);
            ++all;
            blue += std::fabs(c.r - control.r) < 0.03f && std::fabs(c.g - control.g) < 0.03f &&
                            std::fabs(c.b - control.b) < 0.03f
                        ? 1
                        : 0;
        }
    EXPECT_GT(blue, all / 10) << "the menu's controls are not on the panel";
    fs::remove_all(dir);
}
#endif

// Last of all: Xlib's macros (None, Bool) would clash with the game's names.
#if __has_include(<X11/Xlib.h>)
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The window of process `pid` (by the _NET_WM_PID SDL sets), or 0: other
// tests may have windows of their own on the same display.
Window FindWindowOf(Display* display, Window under, pid_t pid) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom != 0) {
        Atom type;
        int format;
        unsigned long items, left;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, under, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &left,
                               &data) == Success &&
            data) {
            const bool match = items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
            XFree(data);
            if (match) return under;
        }
    }
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, under, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) found = FindWindowOf(display, children[i], pid);
        if (children) XFree(children);
    }
    return found;
}

// Another program destroys the game's window: Xlib would end the game with a
// BadWindow error and exit 1; it ends as if the window had been closed, with
// its dump written and exit 0.
TEST(WindowedRunTest, AWindowDestroyedFromOutsideEndsTheRunLikeAClose) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run the suite through scripts/test";
    const fs::path dir = fs::temp_directory_path() / ("commute-lost-window-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path dump = dir / "state.json", log = dir / "log";
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        const std::string exe = std::string(COMMUTE_BINARY_DIR) + "/commute";
        const std::string save = (dir / "save").string();
        freopen(log.c_str(), "w", stderr);
        execl(exe.c_str(), exe.c_str(), "--frames", "100000", "--window", "270x480", "--save-dir", save.c_str(),
              "--dump-state", dump.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // the tree changes while it is walked
    Window target = 0;
    for (int i = 0; i < 300 && !target; ++i) {
        usleep(50000);
        target = FindWindowOf(display, DefaultRootWindow(display), game);
    }
    ASSERT_NE(target, 0u) << "the game's window never appeared";
    // Shown, and a moment of frames drawn into it.
    XWindowAttributes shown{};
    for (int i = 0; i < 300 && (!XGetWindowAttributes(display, target, &shown) || shown.map_state != IsViewable); ++i)
        usleep(50000);
    usleep(1500000);
    XDestroyWindow(display, target);
    XSync(display, False);
    XCloseDisplay(display);

    int status = 0;
    for (int i = 0; i < 400 && waitpid(game, &status, WNOHANG) == 0; ++i) usleep(50000);
    if (waitpid(game, &status, WNOHANG) == 0 && !WIFEXITED(status)) {
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
        FAIL() << "the game went on without its window";
    }
    const std::string err = TestSupport::Slurp(log);
    ASSERT_TRUE(WIFEXITED(status)) << err;
    EXPECT_EQ(WEXITSTATUS(status), 0) << err;
    EXPECT_NE(err.find("the window was closed from outside"), std::string::npos) << err;
    EXPECT_TRUE(fs::exists(dump));
    fs::remove_all(dir);
}

}  // namespace
#endif

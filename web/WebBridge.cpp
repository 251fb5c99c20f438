// What the page may ask the running game: the state dump, and where on the
// canvas the things a player taps are, in the game's window pixels (CSS
// pixels of the canvas). The page's own code (index.html) and its browser
// test read these; the answers are JSON text.
#include <emscripten.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Scene/Scene.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/UiHitTest.h"
#include "Game/App/StateDump.h"
#include "Game/Scenes/BoardScene.h"

namespace {

std::string gAnswer;

const char* Answer(const nlohmann::json& value) {
    gAnswer = value.dump();
    return gAnswer.c_str();
}

}  // namespace

extern "C" {

// Frames run so far: the page takes the first one as the end of loading.
EMSCRIPTEN_KEEPALIVE int commute_frames() { return Engine::Time::frameCount(); }

// The state dump, with `taps`: for each of board.vehicles the window pixel
// of its cell while it stands on the board, else null.
EMSCRIPTEN_KEEPALIVE const char* commute_state() {
    nlohmann::json state = Commute::StateDump::Build();
    nlohmann::json taps = nlohmann::json::array();
    auto board = state.find("board");
    if (board != state.end() && board->is_object() && board->contains("vehicles")) {
        for (const auto& v : (*board)["vehicles"]) {
            Engine::Vector2 pixel;
            const auto& cell = v["cell"];
            if (!v.value("removed", false) && cell.is_array() &&
                Commute::BoardScene::CellOnScreen({cell[0].get<int>(), cell[1].get<int>()}, pixel))
                taps.push_back({pixel.x, pixel.y});
            else
                taps.push_back(nullptr);
        }
    }
    state["taps"] = taps;
    return Answer(state);
}

// The centre of the visible screen element whose object is called `name`, as
// [x, y], or null.
EMSCRIPTEN_KEEPALIVE const char* commute_element(const char* name) {
    Engine::Scene* scene = Engine::Scene::ActiveOrNull();
    auto at = scene ? Engine::UI::UiHitTest::FindVisibleElementCenter(*scene, name) : std::nullopt;
    return Answer(at ? nlohmann::json::array({at->x, at->y}) : nlohmann::json(nullptr));
}
}

// The path search on a full 8x8 board: vehicles on every other cell in
// reading order, which fills the odd columns (exits included) and leaves the
// even columns as lanes to the exit row. Budgets: one search under 5 us, one
// whole tap (the tapped vehicle's two searches and the outline refresh of 30
// vehicles) under 100 us.
#include <benchmark/benchmark.h>

#include <string>

#include "Engine/Scene/Scene.h"
#include "Game/Scenes/BoardScene.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/GridCell.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/Gameplay/TrayCell.h"
#include "Game/Scripts/Levels/LevelBuilder.h"

namespace {

std::string FullBoard() {
    std::string vehicles;
    const char* colors[] = {"RED", "BLUE_DARK", "YELLOW", "GREEN_LIGHT"};
    for (int i = 1; i < 64; i += 2) {
        if (!vehicles.empty()) vehicles += ",";
        vehicles += "{\"at\": [" + std::to_string(i % 8) + ", " + std::to_string(i / 8) +
                    "], \"type\": \"CAR\", \"color\": \"" + colors[(i / 2) % 4] + "\"}";
    }
    return R"({"name": "Full", "unlockedBases": 7, "rows": ["EEEEEEEE", "........", "........", "........",
               "........", "........", "........", "........"], "vehicles": [)" +
           vehicles + "]}";
}

struct Board {
    Engine::Scene scene;
    LevelFile file = LevelFile::Parse(FullBoard(), "full.json");
    Commute::BoardScene::Parts parts = Commute::BoardScene::Build(file, COMMUTE_DEFAULT_ASSETS);
    // The level hands the board over before its first frame.
    bool started = (scene.RunUpdates(), true);
    GridCell* start = LevelBuilder::FindCell(*parts.level, {1, 7});
    Engine::Transform* base = &parts.tray->baseContents[0].baseTransform->transform();
};

void BM_FindPath(benchmark::State& state) {
    Board b;
    for (auto _ : state) {
        auto path = b.parts.player->FindPath(b.start, b.base);
        benchmark::DoNotOptimize(path);
    }
    auto path = b.parts.player->FindPath(b.start, b.base);
    state.counters["path_cells"] = path ? static_cast<double>(path->size()) : 0.0;
}
BENCHMARK(BM_FindPath)->Unit(benchmark::kMicrosecond);

void BM_WholeTap(benchmark::State& state) {
    Board b;
    Player* player = b.parts.player;
    // 30 vehicles to refresh, as on a crowded level.
    player->_playingPieces.resize(30);
    for (auto _ : state) {
        auto first = player->FindPath(b.start, b.base);
        auto second = player->FindPath(b.start, b.base);
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(second);
        player->ReCheckAllPaths();
    }
    state.counters["vehicles"] = static_cast<double>(player->_playingPieces.size());
}
BENCHMARK(BM_WholeTap)->Unit(benchmark::kMicrosecond);

}  // namespace

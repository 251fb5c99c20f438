// The path search on a full 8x8 board: vehicles on every other cell in
// reading order, which fills the odd columns (exits included) and leaves the
// even columns as lanes to the exit row. Budgets: one search under 5 us, one
// whole tap (the tapped vehicle's two searches and the outline refresh of 30
// vehicles) under 100 us. On 32x32 boards, open (one vehicle at the bottom)
// and in lanes like the 8x8 one, one search stays under 10 us.
#include <benchmark/benchmark.h>

#include <string>

#include "Engine/Scene/Scene.h"
#include "Game/Scenes/BoardScene.h"
#include "Game/Scripts/Gameplay/BaseTray.h"
#include "Game/Scripts/Gameplay/GridCell.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "Game/Scripts/Gameplay/TrayCell.h"
#include "Game/Scripts/Levels/LevelBuilder.h"

namespace {

// A square board with the exit row on top. In lanes: vehicles on every other
// cell in reading order. Open: one vehicle, in the bottom row's middle.
std::string SquareBoard(int size, bool lanes) {
    std::string vehicles, rows;
    const char* colors[] = {"RED", "BLUE_DARK", "YELLOW", "GREEN_LIGHT"};
    auto add = [&](int i) {
        if (!vehicles.empty()) vehicles += ",";
        vehicles += "{\"at\": [" + std::to_string(i % size) + ", " + std::to_string(i / size) +
                    "], \"type\": \"CAR\", \"color\": \"" + colors[(i / 2) % 4] + "\"}";
    };
    if (lanes)
        for (int i = 1; i < size * size; i += 2) add(i);
    else
        add(size * (size - 1) + size / 2);
    for (int r = 0; r < size; ++r) rows += std::string(r ? "," : "") + "\"" + std::string(size, r ? '.' : 'E') + "\"";
    return R"({"name": "Square", "unlockedBases": 7, "rows": [)" + rows + R"(], "vehicles": [)" + vehicles + "]}";
}

struct Board {
    Board(int size, bool lanes, LevelFile::At from)
        : file(LevelFile::Parse(SquareBoard(size, lanes), "square.json")),
          parts(Commute::BoardScene::Build(file, COMMUTE_DEFAULT_ASSETS)) {
        // The level hands the board over before its first frame.
        scene.RunUpdates();
        start = LevelBuilder::FindCell(*parts.level, from);
        base = &parts.tray->baseContents[0].baseTransform->transform();
    }
    Engine::Scene scene;
    LevelFile file;
    Commute::BoardScene::Parts parts;
    GridCell* start = nullptr;
    Engine::Transform* base = nullptr;
};

void Search(benchmark::State& state, Board& b) {
    for (auto _ : state) {
        auto path = b.parts.player->FindPath(b.start, b.base);
        benchmark::DoNotOptimize(path);
    }
    auto path = b.parts.player->FindPath(b.start, b.base);
    state.counters["path_cells"] = path ? static_cast<double>(path->size()) : 0.0;
}

void BM_FindPath32Open(benchmark::State& state) {
    Board b(32, false, {16, 31});
    Search(state, b);
}
BENCHMARK(BM_FindPath32Open)->Unit(benchmark::kMicrosecond);

void BM_FindPath32Lanes(benchmark::State& state) {
    Board b(32, true, {1, 31});
    Search(state, b);
}
BENCHMARK(BM_FindPath32Lanes)->Unit(benchmark::kMicrosecond);

void BM_FindPath(benchmark::State& state) {
    Board b(8, true, {1, 7});
    Search(state, b);
}
BENCHMARK(BM_FindPath)->Unit(benchmark::kMicrosecond);

void BM_WholeTap(benchmark::State& state) {
    Board b(8, true, {1, 7});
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

// The heap-ordered search must choose exactly the paths of the board's first
// search, a plain open list scanned for its earliest lowest entry. That
// search is kept here as the reference and both run on random boards: holes,
// obstacles, vehicles, exits on the top row and here and there, the estimate
// aimed at a tray base or at nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Game/Scripts/Gameplay/PathSearch.h"
#include "Game/Scripts/Gameplay/Player.h"
#include "tests/Game/Gameplay/BoardTestSupport.h"

namespace {

// The board is held twice: rows is the picture HandBoard builds real cells from, while at, kind
// and neighbours describe the same cells by cell number. Numbers run in reading order and skip
// holes, so a top row of ". #" gives cellOf 0, -1, 1. start stays -1 on a board without cells, and
// LinearSearch needs a valid start.
struct RandomBoard {
    int size = 0;
    std::vector<std::string> rows;  // HandBoard characters
    std::vector<int> cellOf;        // row * size + col -> cell number, or -1
    std::vector<Engine::Vector3> at;
    std::vector<char> kind;
    std::vector<std::vector<int>> neighbours;
    int start = -1;
    bool aimed = true;
    Engine::Vector3 target;

    static RandomBoard Make(int size, std::mt19937& rng) {
        RandomBoard b;
        b.size = size;
        // Raw generator output modulo n, unlike a standard distribution, gives the same boards
        // under different standard libraries. Adding or reordering rolls changes the board behind
        // a seed.
        auto roll = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        // Shares in percent. With holes 6, walls 12 and crowd 30, a p of 0-5 is a hole, 6-17 an
        // obstacle, 18-47 a vehicle and 48-99 free. The highest shares add up to 83, so p can
        // still come out free.
        const int holes = roll(4) * 3, walls = roll(5) * 6, crowd = roll(6) * 10;
        for (int r = 0; r < size; ++r) {
            std::string row;
            for (int c = 0; c < size; ++c) {
                const int p = roll(100);
                char ch = p < holes ? ' ' : p < holes + walls ? '#' : p < holes + walls + crowd ? 'V' : '.';
                // About three in four top-row cells that are not holes are picked as exits: a free
                // one becomes E, a vehicle X, an obstacle stays. Elsewhere only free cells can
                // turn, so X is found on the top row alone.
                if ((r == 0 && ch != ' ' && roll(4) != 0) || (ch == '.' && roll(200) == 0)) ch = ch == 'V' ? 'X' : ch == '#' ? '#' : 'E';
                row.push_back(ch);
            }
            b.rows.push_back(row);
        }
        b.cellOf.assign(static_cast<size_t>(size * size), -1);
        for (int r = 0; r < size; ++r)
            for (int c = 0; c < size; ++c)
                if (b.rows[r][c] != ' ') {
                    b.cellOf[r * size + c] = static_cast<int>(b.at.size());
                    b.at.push_back({static_cast<float>(c), 0, static_cast<float>(-r)});
                    b.kind.push_back(b.rows[r][c]);
                }
        // Wiring as the board does it: the cells one unit away, in cell
        // (reading) order: above, left, right, below.
        b.neighbours.resize(b.at.size());
        // This needs its own pass, because the cells to the right and below have no number until
        // the whole board has been numbered.
        for (int r = 0; r < size; ++r)
            for (int c = 0; c < size; ++c) {
                const int self = b.cellOf[r * size + c];
                if (self < 0) continue;
                // The column must be range-checked as well as the row: on a size 8 board, row 1
                // column -1 would index 7, the last cell of row 0.
                const int around[4][2] = {{r - 1, c}, {r, c - 1}, {r, c + 1}, {r + 1, c}};
                for (const auto& rc : around)
                    if (rc[0] >= 0 && rc[0] < size && rc[1] >= 0 && rc[1] < size && b.cellOf[rc[0] * size + rc[1]] >= 0)
                        b.neighbours[self].push_back(b.cellOf[rc[0] * size + rc[1]]);
            }
        if (!b.at.empty()) b.start = roll(static_cast<int>(b.at.size()));
        // Mostly a base of the tray over the board, now and then anywhere or nowhere.
        const float cx = (static_cast<float>(size) - 1) * 0.5f;
        // 0 leaves the search unaimed, 1 to 7 aim at a base, 8 and 9 at a random point. For size 8
        // the base x is 3.5 plus up to three steps of 1.08 either way.
        const int aim = roll(10);
        b.aimed = aim != 0;
        b.target = aim < 8 ? Engine::Vector3{cx + 1.08f * (static_cast<float>(roll(7)) - 3.0f), 0, 3.5f}
                           : Engine::Vector3{static_cast<float>(roll(size * 2) - size / 2), 0, static_cast<float>(-roll(size))};
        return b;
    }

    // An X cell is both blocked and an exit, so it can end a path only when it is the start
    // itself.
    bool Blocked(int n) const { return kind[n] == '#' || kind[n] == 'V' || kind[n] == 'X'; }
    bool Exit(int n) const { return kind[n] == 'E' || kind[n] == 'X'; }
    float Estimate(int n) const { return aimed ? Player::CalculateDistance(at[n], target) : 0.0f; }

    // The reference: the search as the board first played it.
    std::vector<int> LinearSearch() const {
        const size_t n = at.size();
        std::vector<float> g(n, PathSearch::kUnreached), f(n, 0), h(n, 0);
        std::vector<int> from(n, -1), open{start}, closed;
        g[start] = 0;
        f[start] = h[start] = Estimate(start);
        auto contains = [](const std::vector<int>& list, int c) { return std::find(list.begin(), list.end(), c) != list.end(); };
        while (!open.empty()) {
            int current = open.front();
            // The strict comparison keeps the earliest entry among equal f values. Erasing in
            // place below preserves that order; swapping with the last entry would change which
            // exit wins a tie.
            for (int c : open)
                if (f[c] < f[current]) current = c;
            // The exit test comes when a cell is taken from the list, not when it is first
            // reached, so a cheaper entry still goes first.
            if (Exit(current)) {
                std::vector<int> path;
                // The start is closed before its neighbours are looked at, so its from stays -1
                // and ends this walk.
                for (int c = current; c >= 0; c = from[c]) path.push_back(c);
                std::reverse(path.begin(), path.end());
                return path;
            }
            open.erase(std::find(open.begin(), open.end(), current));
            closed.push_back(current);
            for (int nb : neighbours[current]) {
                if (contains(closed, nb)) continue;
                const float tentative = g[current] + Player::CalculateDistance(at[current], at[nb]);
                if (tentative < g[nb]) {
                    from[nb] = current;
                    g[nb] = tentative;
                    h[nb] = Estimate(nb);
                    f[nb] = g[nb] + h[nb];
                    // Blocked cells get their costs but are never opened. A cell already open
                    // keeps its place when its cost drops, which matters for later ties.
                    if (!contains(open, nb) && !Blocked(nb)) open.push_back(nb);
                }
            }
        }
        // A found path holds at least the start, so an empty result can only mean there is no way
        // out.
        return {};
    }

    // The same board through the shared search's hooks.
    struct Graph {
        const RandomBoard& b;
        template <class F>
        void ForEachNeighbour(int n, F&& visit) const {
            for (int nb : b.neighbours[n]) visit(nb);
        }
        bool Passable(int n) const { return !b.Blocked(n); }
        float Cost(int a, int c) const { return Player::CalculateDistance(b.at[a], b.at[c]); }
        float Estimate(int n) const { return b.Estimate(n); }
        bool Goal(int n) const { return b.Exit(n); }
    };

    // The seed shown is the loop's number. In the size test the generator gets seed * 7919 + size,
    // so seed 5 at size 16 means 39611.
    std::string Describe(unsigned seed) const {
        std::string s = "seed " + std::to_string(seed) + ", start cell " + std::to_string(start) + ", target " +
                        (aimed ? std::to_string(target.x) + "," + std::to_string(target.z) : "none") + "\n";
        for (const auto& r : rows) s += "  |" + r + "|\n";
        return s;
    }
};

class PathSearchMatchesTheListSearch : public ::testing::TestWithParam<int> {};

TEST_P(PathSearchMatchesTheListSearch, OnTenThousandRandomBoards) {
    const int size = GetParam();
    // Scratch and path are reused from board to board, so state left over from an earlier search
    // would show up as a mismatch.
    PathSearch::Scratch scratch;
    std::vector<int> path;
    int found = 0;
    for (unsigned seed = 1; seed <= 10'000; ++seed) {
        std::mt19937 rng(seed * 7919u + static_cast<unsigned>(size));
        RandomBoard b = RandomBoard::Make(size, rng);
        if (b.start < 0) continue;
        const bool ok = PathSearch::Find(RandomBoard::Graph{b}, b.start, scratch, path);
        const std::vector<int> expected = b.LinearSearch();
        ASSERT_EQ(ok, !expected.empty()) << b.Describe(seed);
        // Compared after failures too: the search must leave path empty when it finds nothing, not
        // holding the previous board's path.
        ASSERT_EQ(path, expected) << b.Describe(seed);
        found += ok ? 1 : 0;
    }
    // The boards must exercise both answers, or the comparison proves little.
    EXPECT_GT(found, 2'000);
    EXPECT_LT(found, 9'000);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PathSearchMatchesTheListSearch, ::testing::Values(8, 16, 32),
                         [](const auto& info) { return std::to_string(info.param) + "x" + std::to_string(info.param); });

// The board controller's own search over real cells: same paths as the reference.
class PlayerSearchMatchesTheListSearch : public ::testing::Test, public TestSupport::SceneFixture {};

TEST_F(PlayerSearchMatchesTheListSearch, OnRandomBoardsOfCells) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        RandomBoard b = RandomBoard::Make(seed % 2 ? 8 : 12, rng);
        if (b.start < 0) continue;
        TestSupport::HandBoard board(b.rows, b.target);
        board.Wire();
        std::vector<GridCell*> cells;
        // Cell number i becomes cells[i], which lets the reference's numbers be turned into cell
        // pointers. Row r lies at z = -r, hence the sign change.
        for (const auto& p : b.at) cells.push_back(board.at(static_cast<int>(p.x), static_cast<int>(-p.z)));
        // A null target stands for the unaimed case, where the reference uses an estimate of 0.
        auto found = board.player->FindPath(cells[b.start], b.aimed ? &board.tray->transform() : nullptr);
        std::vector<GridCell*> expected;
        for (int c : b.LinearSearch()) expected.push_back(cells[c]);
        ASSERT_EQ(found.has_value(), !expected.empty()) << b.Describe(seed);
        if (found) {
            ASSERT_EQ(*found, expected) << b.Describe(seed);
        }
    }
}

}  // namespace

#include "Game/Scripts/Levels/LevelSolver.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <memory>
#include <random>

#include "Game/Scripts/Levels/SolverBoard.h"

namespace {

// Kept positions in fixed-size chunks: growing never copies what is kept, so
// the memory bound holds without a doubling on top of it.
class Arena {
public:
    explicit Arena(size_t size) : size_(size) {}
    uint8_t* Add() {
        if (count_ % kChunk == 0) chunks_.push_back(std::make_unique<uint8_t[]>(kChunk * std::max<size_t>(size_, 1)));
        return At(count_++);
    }
    uint8_t* At(size_t i) const { return chunks_[i / kChunk].get() + (i % kChunk) * size_; }
    size_t count() const { return count_; }

private:
    static constexpr size_t kChunk = 1 << 14;
    size_t size_, count_ = 0;
    std::vector<std::unique_ptr<uint8_t[]>> chunks_;
};

struct Record {
    uint64_t hash;
    uint32_t parent;
    int32_t tap;  // the cell tapped to get here from the parent
    uint32_t depth;
};

using Records = std::vector<Record>;

// The transposition table: open addressing over the kept positions'
// numbers, each slot with the upper half of its position's hash, so most
// misses are settled without touching the position.
class Table {
public:
    Table() : slots_(1024, Slot{0, 0}) {}
    // The kept position equal to `p`, or -1.
    long Find(uint64_t hash, const uint8_t* p, const Arena& arena, size_t size) const {
        const uint32_t tag = static_cast<uint32_t>(hash >> 32);
        for (size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& s = slots_[i];
            if (s.index == 0) return -1;
            if (s.tag == tag && std::memcmp(arena.At(s.index - 1), p, size) == 0) return s.index - 1;
        }
    }
    void Prefetch(uint64_t hash) const { __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]); }
    void Insert(uint64_t hash, uint32_t index, const Records& records) {
        if ((used_ + 1) * 2 > slots_.size()) Grow(records);
        Place(hash, index);
        ++used_;
    }

private:
    struct Slot {
        uint32_t index;  // position number + 1; 0: empty
        uint32_t tag;
    };
    void Place(uint64_t hash, uint32_t index) {
        size_t i = hash & (slots_.size() - 1);
        while (slots_[i].index != 0) i = (i + 1) & (slots_.size() - 1);
        slots_[i] = Slot{index + 1, static_cast<uint32_t>(hash >> 32)};
    }
    void Grow(const Records& records) {
        slots_.assign(slots_.size() * 2, Slot{0, 0});
        for (uint32_t i = 0; i < used_; ++i) Place(records[i].hash, i);
    }
    std::vector<Slot> slots_;
    uint32_t used_ = 0;
};

// A tap kept while exploring: (from, to), and its place in the reverse index.
constexpr size_t kBytesPerTap = 3 * sizeof(uint32_t);

}  // namespace

size_t LevelSolver::BytesPerState(size_t positionSize, bool explore) {
    // The position, its record, up to six table slots of 8 bytes (four after
    // the table doubles, and the old two while it does), and with exploring
    // its share of the index of taps into it and its mark. The taps
    // themselves are counted as they are kept (kBytesPerTap).
    return positionSize + sizeof(Record) + 6 * 2 * sizeof(uint32_t) + (explore ? 2 * sizeof(uint32_t) + 1 : 0);
}

LevelSolver::Result LevelSolver::Solve(const LevelFile& level, const VehicleModels& models, const Options& options) {
    const auto t0 = std::chrono::steady_clock::now();
    const SolverBoard board(level, models, options.tray, options.bases >= 0 ? options.bases : level.unlockedBases);
    const size_t size = board.PositionSize();
    size_t maxStates = options.maxBytes / BytesPerState(size, options.explore);
    if (options.maxStates > 0) maxStates = std::min(maxStates, options.maxStates);
    maxStates = std::min<size_t>(maxStates, UINT32_MAX - 1);

    Result result;
    Arena arena(size);
    // Room for every record the bound allows, taken up front: the records never
    // move while the search runs (pages the search never reaches cost nothing).
    Records records;
    records.reserve(maxStates + 1);
    Table table;
    // With exploring: every tap played, as (from, to); a deque grows without
    // copying what it holds, so the memory bound holds while it grows.
    std::deque<std::pair<uint32_t, uint32_t>> edges;
    long firstWin = -1;
    bool stopped = false;

    const std::vector<uint8_t> start = board.Start();
    std::memcpy(arena.Add(), start.data(), size);
    records.push_back({board.Hash(start.data()), UINT32_MAX, -1, 0});
    table.Insert(records[0].hash, 0, records);
    if (options.explore && board.Won(start.data(), 0)) firstWin = 0;

    std::vector<uint8_t> next(size), played;
    std::vector<uint64_t> hashes;
    std::vector<int> taps;
    size_t expanded = 0, tapsPlayed = 0;
    if (!options.explore) {
        // Best first on taps made + taps still needed (a bound that never
        // overestimates and falls by at most one a tap), deepest first on a
        // tie: the first win taken is a shortest one.
        struct Entry {
            uint32_t index, depth;
        };
        std::vector<std::vector<Entry>> open(1);
        auto push = [&](uint32_t index, uint32_t depth) {
            const size_t f = depth + static_cast<size_t>(board.TapsStillNeeded(arena.At(index)));
            if (open.size() <= f) open.resize(f + 1);
            open[f].push_back({index, depth});
        };
        push(0, 0);
        for (size_t f = 0; f < open.size() && firstWin < 0 && !stopped; ++f) {
            while (!open[f].empty() && firstWin < 0 && !stopped) {
                const Entry e = open[f].back();
                open[f].pop_back();
                const Record r = records[e.index];
                if (r.depth != e.depth) continue;  // reached more cheaply since
                const uint8_t* p = arena.At(e.index);
                if (board.Won(p, static_cast<int>(r.depth))) {
                    firstWin = e.index;
                    break;
                }
                if (board.OutOfMoves(static_cast<int>(r.depth))) continue;
                board.Taps(p, taps);
                ++expanded;
                tapsPlayed += taps.size();
                for (int cell : taps) {
                    const uint64_t h = board.Play(arena.At(e.index), r.hash, cell, next.data());
                    long found = table.Find(h, next.data(), arena, size);
                    if (found >= 0) {
                        Record& old = records[static_cast<size_t>(found)];
                        if (old.depth <= r.depth + 1) continue;
                        old.parent = e.index;
                        old.tap = cell;
                        old.depth = r.depth + 1;
                        push(static_cast<uint32_t>(found), old.depth);
                        continue;
                    }
                    if (records.size() >= maxStates) {
                        stopped = true;
                        break;
                    }
                    found = static_cast<long>(records.size());
                    std::memcpy(arena.Add(), next.data(), size);
                    records.push_back({h, e.index, cell, r.depth + 1});
                    table.Insert(h, static_cast<uint32_t>(found), records);
                    push(static_cast<uint32_t>(found), r.depth + 1);
                }
            }
        }
    }
    // Exploring: breadth first over everything reachable; the first win met is a shortest one.
    for (size_t head = 0; options.explore && head < records.size(); ++head) {
        const uint8_t* p = arena.At(head);
        const Record r = records[head];
        if (board.Won(p, static_cast<int>(r.depth)) || board.OutOfMoves(static_cast<int>(r.depth))) continue;
        board.Taps(p, taps);
        // No tap: the settled board never changes again, the level is lost here.
        if (taps.empty()) continue;
        ++expanded;
        tapsPlayed += taps.size();
        // Every tap first, then the look-ups: the table slots are fetched
        // from memory while the other taps play.
        played.resize(taps.size() * size);
        hashes.resize(taps.size());
        for (size_t t = 0; t < taps.size(); ++t) {
            hashes[t] = board.Play(p, r.hash, taps[t], played.data() + t * size);
            table.Prefetch(hashes[t]);
        }
        for (size_t t = 0; t < taps.size(); ++t) {
            const int cell = taps[t];
            const uint64_t h = hashes[t];
            const uint8_t* nextPosition = played.data() + t * size;
            long found = table.Find(h, nextPosition, arena, size);
            if (found < 0) {
                if (records.size() >= maxStates ||
                    edges.size() * kBytesPerTap + records.size() * BytesPerState(size, true) > options.maxBytes) {
                    stopped = true;
                    break;
                }
                found = static_cast<long>(records.size());
                std::memcpy(arena.Add(), nextPosition, size);
                records.push_back({h, static_cast<uint32_t>(head), cell, r.depth + 1});
                table.Insert(h, static_cast<uint32_t>(found), records);
                if (firstWin < 0 && board.Won(nextPosition, static_cast<int>(r.depth + 1))) firstWin = found;
            }
            if (options.explore) edges.push_back({static_cast<uint32_t>(head), static_cast<uint32_t>(found)});
        }
        if (stopped) break;
    }
    result.states = records.size();
    result.meanBranching = expanded ? static_cast<double>(tapsPlayed) / static_cast<double>(expanded) : 0.0;
    // A win found is a verdict even when the bound stopped the exploring.
    result.gaveUp = stopped && firstWin < 0;
    result.exploredWhole = options.explore && !stopped;
    if (firstWin >= 0) {
        result.solvable = true;
        for (long i = firstWin; records[static_cast<size_t>(i)].parent != UINT32_MAX; i = records[static_cast<size_t>(i)].parent)
            result.taps.push_back(board.CellAt(records[static_cast<size_t>(i)].tap));
        std::reverse(result.taps.begin(), result.taps.end());
    }

    if (options.explore && !stopped) {
        // Which positions can still be won: back from every win along the taps.
        const size_t n = records.size();
        std::vector<uint32_t> start(n + 1, 0), from(edges.size());
        for (const auto& e : edges) ++start[e.second + 1];
        for (size_t i = 0; i < n; ++i) start[i + 1] += start[i];
        std::vector<uint32_t> fill(start.begin(), start.end() - 1);
        for (const auto& e : edges) from[fill[e.second]++] = e.first;
        std::vector<uint8_t> canWin(n, 0);
        std::vector<uint32_t> work;
        for (size_t i = 0; i < n; ++i)
            if (board.Won(arena.At(i), static_cast<int>(records[i].depth))) {
                canWin[i] = 1;
                work.push_back(static_cast<uint32_t>(i));
            }
        while (!work.empty()) {
            const uint32_t c = work.back();
            work.pop_back();
            for (uint32_t k = start[c]; k < start[c + 1]; ++k)
                if (!canWin[from[k]]) {
                    canWin[from[k]] = 1;
                    work.push_back(from[k]);
                }
        }
        size_t dead = 0;
        for (uint8_t w : canWin) dead += w ? 0 : 1;
        result.deadEndRate = n ? static_cast<double>(dead) / static_cast<double>(n) : 0.0;
        for (const auto& e : edges) {
            if (e.first != 0) continue;
            const LevelFile::At at = board.CellAt(records[e.second].tap);
            (canWin[e.second] ? result.winningFirstTaps : result.losingFirstTaps).push_back(at);
        }
    }

    // The search's own time: the playouts below are not part of it.
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (options.playouts > 0) {
        int won = 0;
        std::vector<uint8_t> here = start;
        for (int seed = 1; seed <= options.playouts; ++seed) {
            std::mt19937_64 rng(static_cast<uint64_t>(seed));
            here = start;
            uint64_t h = board.Hash(here.data());
            for (int sends = 0;; ++sends) {
                const SolverBoard::Outcome o = board.OutcomeOf(here.data(), sends);
                if (o != SolverBoard::Outcome::Playing) {
                    won += o == SolverBoard::Outcome::Won ? 1 : 0;
                    break;
                }
                board.Taps(here.data(), taps);
                h = board.Play(here.data(), h, taps[rng() % taps.size()], next.data());
                here.swap(next);
            }
        }
        result.randomWinRate = static_cast<double>(won) / options.playouts;
    }
    return result;
}

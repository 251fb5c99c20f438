#include "Game/Scripts/Levels/LevelSolver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {

using Color = GamePiece::BlockColor;

struct Vehicle {
    Color color = Color::WHITE;
    int second = -1;  // second colour, or -1
    int capacity = 1;
    bool starting = false;  // stood on the board at the start (tunnel vehicles do not)
    int partner = -1;
    LevelFile::At at;  // starting cell, for reporting taps
};

struct Cell {
    LevelFile::At at;
    bool exit = false;
    bool obstacle = false;
    bool breaking = false;
    int tunnel = -1;  // index into tunnels
    std::vector<int> neighbours;
};

struct Slot {
    int16_t vehicle = -1;
    int16_t contains = 0;
};

struct State {
    std::vector<int16_t> occupant;    // per cell: vehicle or -1
    std::vector<uint8_t> broken;      // per cell: broke after a vehicle left it
    std::vector<uint8_t> tunnelNext;  // per tunnel: next waiting vehicle
    std::vector<Slot> tray;
    std::vector<uint16_t> queueFront;  // per queue: index of the front passenger
    int startingLeft = 0;

    std::string Key() const {
        std::string k;
        k.reserve(occupant.size() * 3 + tunnelNext.size() + tray.size() * 4 + queueFront.size() * 2);
        for (size_t i = 0; i < occupant.size(); ++i) {
            k.push_back(static_cast<char>(occupant[i] & 0xff));
            k.push_back(static_cast<char>(occupant[i] >> 8));
            k.push_back(static_cast<char>(broken[i]));
        }
        for (uint8_t t : tunnelNext) k.push_back(static_cast<char>(t));
        // Positions that differ only in which base holds which vehicle play
        // alike (the base order only breaks ties), so they count as one.
        std::vector<Slot> parked = tray;
        std::sort(parked.begin(), parked.end(), [](const Slot& a, const Slot& b) {
            return a.vehicle != b.vehicle ? a.vehicle < b.vehicle : a.contains < b.contains;
        });
        for (const Slot& s : parked) {
            k.push_back(static_cast<char>(s.vehicle & 0xff));
            k.push_back(static_cast<char>(s.vehicle >> 8));
            k.push_back(static_cast<char>(s.contains));
        }
        for (uint16_t q : queueFront) {
            k.push_back(static_cast<char>(q & 0xff));
            k.push_back(static_cast<char>(q >> 8));
        }
        return k;
    }
};

class Puzzle {
public:
    Puzzle(const LevelFile& level, const VehicleModels& models, int bases) {
        std::unordered_map<long long, int> cellIndex;
        auto key = [](LevelFile::At a) { return (static_cast<long long>(a.x) << 32) ^ static_cast<unsigned>(a.y); };
        for (const auto& c : level.cells) {
            Cell cell;
            cell.at = c.at;
            cell.exit = c.exit;
            cell.obstacle = c.obstacle;
            cell.breaking = c.breaking;
            cellIndex[key(c.at)] = static_cast<int>(cells_.size());
            cells_.push_back(cell);
        }
        // Neighbours in cell order, exactly one unit apart: the board's own wiring.
        for (auto& c : cells_)
            for (size_t j = 0; j < cells_.size(); ++j) {
                int dx = std::abs(cells_[j].at.x - c.at.x), dy = std::abs(cells_[j].at.y - c.at.y);
                if (dx + dy == 1) c.neighbours.push_back(static_cast<int>(j));
            }
        maxX_ = 0;
        for (const auto& c : cells_) maxX_ = std::max(maxX_, c.at.x);

        initial_.occupant.assign(cells_.size(), -1);
        initial_.broken.assign(cells_.size(), 0);
        auto addVehicle = [&](const LevelFile::VehicleLook& look, bool starting, LevelFile::At at) {
            Vehicle v;
            v.color = look.color;
            v.second = look.second ? static_cast<int>(*look.second) : -1;
            v.capacity = models.Of(look.type).capacity;
            v.starting = starting;
            v.at = at;
            vehicles_.push_back(v);
            return static_cast<int>(vehicles_.size()) - 1;
        };
        std::unordered_map<long long, int> vehicleAt;
        for (const auto& v : level.vehicles) {
            int id = addVehicle(v, true, v.at);
            vehicleAt[key(v.at)] = id;
            initial_.occupant[cellIndex.at(key(v.at))] = static_cast<int16_t>(id);
        }
        for (const auto& v : level.vehicles)
            if (v.link) vehicles_[vehicleAt.at(key(v.at))].partner = vehicleAt.at(key(*v.link));
        for (const auto& t : level.tunnels) {
            std::vector<int> waiting;
            for (const auto& look : t.vehicles) waiting.push_back(addVehicle(look, false, t.at));
            cells_[cellIndex.at(key(t.at))].tunnel = static_cast<int>(tunnels_.size());
            tunnels_.push_back(std::move(waiting));
        }
        initial_.tunnelNext.assign(tunnels_.size(), 0);
        for (const auto& q : level.queues) queues_.push_back(q.passengers);
        initial_.queueFront.assign(queues_.size(), 0);
        initial_.tray.assign(std::max(0, bases), Slot{});
        initial_.startingLeft = static_cast<int>(level.vehicles.size());
    }

    const State& initial() const { return initial_; }
    const std::vector<Vehicle>& vehicles() const { return vehicles_; }
    const std::vector<Cell>& cells() const { return cells_; }

    // The board's search: open list scanned for the lowest cost (earliest on a
    // tie), neighbours in wiring order, the first exit taken wins. It aims at
    // the road beyond the top row, where the tray sits.
    std::vector<int> FindPath(const State& s, int start) const {
        const float tx = static_cast<float>(maxX_) * 0.5f, tz = 3.5f;
        auto dist = [](float ax, float az, float bx, float bz) {
            float dx = std::fabs(ax - bx), dz = std::fabs(az - bz);
            return 10.0f * std::fabs(dx - dz) + 14.0f * std::min(dx, dz);
        };
        auto px = [&](int i) { return static_cast<float>(cells_[i].at.x); };
        auto pz = [&](int i) { return static_cast<float>(-cells_[i].at.y); };
        const size_t n = cells_.size();
        std::vector<float> g(n, 2147483648.0f), f(n, 0.0f);
        std::vector<int> from(n, -1);
        std::vector<uint8_t> closed(n, 0), inOpen(n, 0);
        std::vector<int> open{start};
        inOpen[start] = 1;
        g[start] = 0;
        f[start] = dist(px(start), pz(start), tx, tz);
        while (!open.empty()) {
            size_t best = 0;
            for (size_t i = 1; i < open.size(); ++i)
                if (f[open[i]] < f[open[best]]) best = i;
            int cur = open[best];
            if (cells_[cur].exit) {
                std::vector<int> path{cur};
                while (from[path.back()] >= 0) path.push_back(from[path.back()]);
                std::reverse(path.begin(), path.end());
                return path;
            }
            open.erase(open.begin() + static_cast<long>(best));
            inOpen[cur] = 0;
            closed[cur] = 1;
            for (int nb : cells_[cur].neighbours) {
                if (closed[nb]) continue;
                float tentative = g[cur] + dist(px(cur), pz(cur), px(nb), pz(nb));
                if (tentative < g[nb]) {
                    from[nb] = cur;
                    g[nb] = tentative;
                    f[nb] = g[nb] + dist(px(nb), pz(nb), tx, tz);
                    if (!inOpen[nb] && s.occupant[nb] < 0 && !Blocked(s, nb)) {
                        open.push_back(nb);
                        inOpen[nb] = 1;
                    }
                }
            }
        }
        return {};
    }

    bool Blocked(const State& s, int cell) const { return cells_[cell].obstacle || s.broken[cell]; }

    int FreeSlot(const State& s) const {
        for (size_t i = 0; i < s.tray.size(); ++i)
            if (s.tray[i].vehicle < 0) return static_cast<int>(i);
        return -1;
    }
    int FreeSlots(const State& s) const {
        int n = 0;
        for (const Slot& sl : s.tray) n += sl.vehicle < 0 ? 1 : 0;
        return n;
    }

    // Every other cell of the vehicle's column must be empty for a pair to go.
    bool ColumnClear(const State& s, int cell) const {
        for (size_t i = 0; i < cells_.size(); ++i)
            if (static_cast<int>(i) != cell && cells_[i].at.x == cells_[cell].at.x && s.occupant[i] >= 0) return false;
        return true;
    }

    void Send(State& s, int cell, const std::vector<int>& path) const {
        int v = s.occupant[cell];
        int tunnel = cells_[cell].tunnel;
        if (tunnel >= 0 && s.tunnelNext[tunnel] < tunnels_[tunnel].size())
            s.occupant[cell] = static_cast<int16_t>(tunnels_[tunnel][s.tunnelNext[tunnel]++]);
        else
            s.occupant[cell] = -1;
        for (int c : path)
            if (cells_[c].breaking) s.broken[c] = 1;
        int slot = FreeSlot(s);
        s.tray[slot] = Slot{static_cast<int16_t>(v), 0};
    }

    bool Matches(Color passenger, int vehicle) const {
        const Vehicle& v = vehicles_[vehicle];
        return passenger == v.color || (v.second >= 0 && static_cast<int>(passenger) == v.second);
    }

    // The boarding candidates: per primary colour, in order of first
    // appearance, the not yet full vehicle holding the most passengers.
    std::vector<int> Candidates(const State& s) const {
        std::vector<int> slots;
        std::vector<Color> colours;
        for (size_t i = 0; i < s.tray.size(); ++i) {
            const Slot& sl = s.tray[i];
            if (sl.vehicle < 0 || sl.contains >= vehicles_[sl.vehicle].capacity) continue;
            Color c = vehicles_[sl.vehicle].color;
            auto it = std::find(colours.begin(), colours.end(), c);
            if (it == colours.end()) {
                colours.push_back(c);
                slots.push_back(static_cast<int>(i));
            } else {
                int& best = slots[it - colours.begin()];
                if (sl.contains > s.tray[best].contains) best = static_cast<int>(i);
            }
        }
        return slots;
    }

    // Queues board in order until nothing moves; full vehicles leave.
    void Settle(State& s) const {
        bool changed = true;
        while (changed) {
            changed = false;
            for (size_t q = 0; q < queues_.size(); ++q) {
                for (int slot : Candidates(s)) {
                    if (s.queueFront[q] >= queues_[q].size()) continue;
                    Slot& sl = s.tray[slot];
                    if (!Matches(queues_[q][s.queueFront[q]], sl.vehicle)) continue;
                    if (sl.contains >= vehicles_[sl.vehicle].capacity) continue;
                    ++sl.contains;
                    ++s.queueFront[q];
                    changed = true;
                }
            }
            for (Slot& sl : s.tray) {
                if (sl.vehicle >= 0 && sl.contains >= vehicles_[sl.vehicle].capacity) {
                    if (vehicles_[sl.vehicle].starting) --s.startingLeft;
                    sl = Slot{};
                    changed = true;
                }
            }
        }
    }

    struct Move {
        int cell;  // the tapped vehicle's cell
        int priority;
    };

    // Taps that move something, the ones a queue front waits for first.
    std::vector<Move> Moves(const State& s) const {
        std::vector<Move> moves;
        int free = FreeSlots(s);
        if (free == 0) return moves;
        std::vector<uint8_t> wanted(GamePiece::kBlockColorCount, 0);
        for (size_t q = 0; q < queues_.size(); ++q)
            if (s.queueFront[q] < queues_[q].size()) wanted[static_cast<int>(queues_[q][s.queueFront[q]])] = 1;
        for (size_t c = 0; c < cells_.size(); ++c) {
            int v = s.occupant[c];
            if (v < 0) continue;
            const Vehicle& veh = vehicles_[v];
            if (veh.partner >= 0) {
                if (v > veh.partner || free < 2) continue;  // one move per pair
                int pc = CellOf(s, veh.partner);
                if (pc < 0 || !ColumnClear(s, static_cast<int>(c)) || !ColumnClear(s, pc)) continue;
                if (FindPath(s, static_cast<int>(c)).empty() || FindPath(s, pc).empty()) continue;
            } else if (FindPath(s, static_cast<int>(c)).empty()) {
                continue;
            }
            int prio = wanted[static_cast<int>(veh.color)] || (veh.second >= 0 && wanted[veh.second]) ? 0 : 1;
            moves.push_back({static_cast<int>(c), prio});
        }
        std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.priority < b.priority; });
        return moves;
    }

    int CellOf(const State& s, int vehicle) const {
        for (size_t c = 0; c < s.occupant.size(); ++c)
            if (s.occupant[c] == vehicle) return static_cast<int>(c);
        return -1;
    }

    State Apply(const State& s, int cell) const {
        State next = s;
        int v = s.occupant[cell];
        int partner = vehicles_[v].partner;
        if (partner >= 0) {
            int pc = CellOf(s, partner);
            // The right-hand vehicle goes first; on equal x the tapped one.
            int first = cell, second = pc;
            if (cells_[pc].at.x > cells_[cell].at.x) std::swap(first, second);
            Send(next, first, FindPath(next, first));
            Send(next, second, FindPath(next, second));
        } else {
            Send(next, cell, FindPath(next, cell));
        }
        Settle(next);
        return next;
    }

private:
    std::vector<Cell> cells_;
    std::vector<Vehicle> vehicles_;
    std::vector<std::vector<int>> tunnels_;
    std::vector<std::vector<Color>> queues_;
    State initial_;
    int maxX_ = 0;
};

}  // namespace

LevelSolver::Result LevelSolver::Solve(const LevelFile& level, const VehicleModels& models, Options options) {
    Puzzle puzzle(level, models, options.bases >= 0 ? options.bases : level.unlockedBases);
    Result result;
    State start = puzzle.initial();
    puzzle.Settle(start);

    struct Frame {
        State state;
        std::vector<Puzzle::Move> moves;
        size_t next = 0;
        int tappedCell = -1;
    };
    std::unordered_set<std::string> seen;
    std::vector<Frame> stack;
    seen.insert(start.Key());
    result.states = 1;
    if (start.startingLeft == 0) {
        result.solvable = true;
        return result;
    }
    stack.push_back({start, puzzle.Moves(start), 0, -1});
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next >= top.moves.size()) {
            stack.pop_back();
            continue;
        }
        int cell = top.moves[top.next++].cell;
        State next = puzzle.Apply(top.state, cell);
        if (!seen.insert(next.Key()).second) continue;
        if (++result.states > options.maxStates) {
            result.gaveUp = true;
            return result;
        }
        if (next.startingLeft == 0) {
            for (size_t i = 1; i < stack.size(); ++i) result.taps.push_back(puzzle.cells()[stack[i].tappedCell].at);
            result.taps.push_back(puzzle.cells()[cell].at);
            result.solvable = true;
            return result;
        }
        auto moves = puzzle.Moves(next);
        if (!moves.empty()) stack.push_back({std::move(next), std::move(moves), 0, cell});
    }
    return result;
}

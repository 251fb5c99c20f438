/*
 * Plays a level without its scene: a position is a flat run of bytes, and taps are listed, played
 * and judged on it with the shared BoardRules. The constructor turns the level file into fixed
 * tables and settles the byte layout, and Start packs the first position. Taps unpacks a position
 * into a Work and keeps it; Play reuses that Work when it can, moves the vehicles, seats
 * passengers, packs the result and updates the hash. These const methods write to scratch buffers
 * and caches held by the board, so two threads must not share one board.
 */
#include "Game/Scripts/Levels/SolverBoard.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>


namespace {

// Reads byte by byte, low byte first, because tray entries are three bytes long and a field can
// start at an odd offset.
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
void Write16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v & 0xff);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// splitmix64: the Zobrist keys, one per (component, value), made on demand.
uint64_t Mix(uint64_t x) {
    // The added constant keeps an input of 0 from mixing to 0.
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// The largest value a 16-bit field of a position can hold.
constexpr int kMaxCount = 0xffff;

}  // namespace

// The solver's board for the shared search: free cells pass, the estimate
// aims at the vehicle's base.
class SolverBoard::Graph {
public:
    // Keeps references to the board and the Work, so a Graph must not outlive the search it is
    // made for.
    Graph(const SolverBoard& b, const Work& w, Engine::Vector3 target) : b_(b), w_(w), target_(target) {}
    template <class F>
    void ForEachNeighbour(int n, F&& visit) const {
        for (int c : b_.cells_[static_cast<size_t>(n)].neighbours) visit(c);
    }
    bool Passable(int n) const { return !b_.Blocked(w_, n); }
    float Cost(int a, int c) const { return PathSearch::Distance(Pos(a), Pos(c)); }
    float Estimate(int n) const { return PathSearch::Distance(Pos(n), target_); }
    // The search ends at an exit while the estimate aims past it at the base, so the slot can
    // change which route is found. RouteBreaks keys its cache by slot for this reason.
    bool Goal(int n) const { return b_.cells_[static_cast<size_t>(n)].exit; }

private:
    Engine::Vector3 Pos(int n) const { return b_.cells_[static_cast<size_t>(n)].position; }
    const SolverBoard& b_;
    const Work& w_;
    Engine::Vector3 target_;
};

// The order matters: cells come first, then the starting vehicles, then links and tunnels, which
// look up stacks by cell. Counts that do not fit their packed field throw std::invalid_argument; a
// vehicle, link or tunnel at a place without a cell makes cellIndex.at throw std::out_of_range.
SolverBoard::SolverBoard(const LevelFile& level, const VehicleModels& models, const BoardLayout::Tray& tray,
                         int usableBases) {
    std::map<std::pair<int, int>, int> cellIndex;
    for (const auto& c : level.cells) {
        Cell cell;
        cell.at = c.at;
        cell.position = LevelFile::LocalPosition(c.at);
        cell.exit = c.exit;
        cell.obstacle = c.obstacle;
        if (c.breaking) {
            // Breaking cells are numbered from 0 in cell order; the number is the cell's bit in a
            // position and in the masks of RouteBreaks.
            cell.breaking = breakingCount_++;
            breakingCells_.push_back(static_cast<int>(cells_.size()));
        }
        cellIndex[{c.at.x, c.at.y}] = static_cast<int>(cells_.size());
        cells_.push_back(cell);
    }
    // The board's wiring: the cells one unit away, in cell order.
    for (auto& c : cells_)
        for (size_t j = 0; j < cells_.size(); ++j)
            if (std::abs(cells_[j].at.x - c.at.x) + std::abs(cells_[j].at.y - c.at.y) == 1)
                c.neighbours.push_back(static_cast<int>(j));

    auto add = [&](const LevelFile::VehicleLook& look, bool starting, int stack, int depth) {
        Vehicle v;
        v.color = look.color;
        v.second = look.second;
        v.capacity = models.Of(look.type).capacity;
        // The seats taken are packed into a single byte.
        if (v.capacity > 0xff) throw std::invalid_argument("a vehicle with more seats than the solver counts");
        v.driveTime = models.Of(look.type).entrySpeed;
        v.starting = starting;
        v.stack = stack;
        v.depth = depth;
        vehicles_.push_back(v);
        return static_cast<int>(vehicles_.size()) - 1;
    };
    // Each starting vehicle opens a stack on its cell, and tunnel vehicles are added only later,
    // so stack s begins with vehicle s.
    for (const auto& v : level.vehicles) {
        const int cell = cellIndex.at({v.at.x, v.at.y});
        const int stack = static_cast<int>(stacks_.size());
        cells_[static_cast<size_t>(cell)].stack = stack;
        stackCell_.push_back(cell);
        stacks_.push_back({add(v, true, stack, 0)});
    }
    // A second pass, since a link may name a vehicle further down the list. Both ends are set, so
    // it is enough for one of them to carry the link.
    for (const auto& v : level.vehicles)
        if (v.link) {
            const int a = stacks_[static_cast<size_t>(cells_[cellIndex.at({v.at.x, v.at.y})].stack)].front();
            const int b = stacks_[static_cast<size_t>(cells_[cellIndex.at({v.link->x, v.link->y})].stack)].front();
            vehicles_[static_cast<size_t>(a)].partner = b;
            vehicles_[static_cast<size_t>(b)].partner = a;
        }
    for (const auto& t : level.tunnels) {
        // A tunnel's mouth always holds a vehicle of its own (the level file checks it).
        const int stack = cells_[static_cast<size_t>(cellIndex.at({t.at.x, t.at.y}))].stack;
        if (stack < 0) continue;
        // Tunnel vehicles queue up behind the one at the mouth. The depth is the stack's size
        // before the push, so the first of them gets depth 1.
        for (const auto& look : t.vehicles)
            stacks_[static_cast<size_t>(stack)].push_back(
                add(look, false, stack, static_cast<int>(stacks_[static_cast<size_t>(stack)].size())));
    }
    for (const auto& s : stacks_)
        if (s.size() > kMaxCount) throw std::invalid_argument("a tunnel holds more vehicles than the solver counts");
    // A tray entry stores the vehicle's index plus one, which must fit 16 bits as well.
    if (vehicles_.size() >= kMaxCount) throw std::invalid_argument("more vehicles than the solver counts");
    for (const auto& q : level.queues) {
        if (q.passengers.size() > kMaxCount) throw std::invalid_argument("a queue longer than the solver counts");
        queues_.push_back(q.passengers);
        // The passengers are copied here once; Board afterwards moves only the front.
        rulesQueues_.push_back({q.passengers, 0});
    }
    // Base i of the row sits where the game scene puts it: the row centred
    // over the board, every base of the layout counted, locked ones too.
    const int all = std::max(static_cast<int>(tray.bases.size()), usableBases);
    // With 7 columns cx is 3. Four bases then stand 1.5 and 0.5 spacings to either side of x = 3;
    // if only two are usable, they are the two on the left.
    const float cx = (static_cast<float>(level.columns) - 1.0f) * 0.5f;
    for (int i = 0; i < std::max(0, usableBases); ++i)
        bases_.push_back({cx + tray.baseSpacing * (0.5f + static_cast<float>(i) - static_cast<float>(all) * 0.5f), 0,
                          tray.z});
    // Types are clamped to 0..2 because GoalsMet fills three counts.
    for (const auto& g : level.goals)
        goals_.push_back({static_cast<LevelGoal::GoalType>(std::clamp(g.type, 0, 2)), g.amount});
    // The game counts `moves` alone; `movesEnabled` and `movesUnlimited` change only what the counter shows.
    budget_ = level.moves;

    // A small board fits its cells into one 64-bit mask. The neighbour masks and both caches are
    // filled only then, so ReachBits and the mask version of WayOut may be called only when small_
    // is set.
    small_ = cells_.size() <= 64 && breakingCount_ <= 64;
    if (small_) {
        for (const Cell& c : cells_) {
            uint64_t bits = 0;
            for (int n : c.neighbours) bits |= uint64_t{1} << n;
            neighbourBits_.push_back(bits);
        }
        // Both sizes must stay powers of two: the lookups mask the hash with size - 1.
        reachCache_.resize(1 << 14);
        routeCache_.resize(1 << 15);
    }
    // The layout is two bytes a stack, one bit a breaking cell, three bytes a base, two bytes a
    // queue. Ten stacks, 5 breaking cells, 4 bases and 3 queues put the broken bits at 20, the
    // tray at 21 and the fronts at 33, for 39 bytes in all.
    brokenAt_ = stacks_.size() * 2;
    trayAt_ = brokenAt_ + (static_cast<size_t>(breakingCount_) + 7) / 8;
    frontsAt_ = trayAt_ + bases_.size() * 3;
    size_ = frontsAt_ + queues_.size() * 2;
}

// The occupants and the blocked mask are not stored but worked out again here. The mask comes
// last, as it reads both the broken cells and the occupants; on larger boards it is left unset.
void SolverBoard::Unpack(const uint8_t* p, Work& w) const {
    w.left.resize(stacks_.size());
    for (size_t s = 0; s < stacks_.size(); ++s) w.left[s] = Read16(p + 2 * s);
    w.broken.resize(static_cast<size_t>(breakingCount_));
    for (int b = 0; b < breakingCount_; ++b) w.broken[b] = (p[brokenAt_ + b / 8] >> (b % 8)) & 1;
    w.tray.resize(bases_.size());
    // An entry holds the vehicle's index plus one, so 0 means an empty slot: vehicle 4 with 2
    // seats taken is stored as the bytes 5, 0, 2.
    for (size_t i = 0; i < bases_.size(); ++i)
        w.tray[i] = Slot{static_cast<int>(Read16(p + trayAt_ + 3 * i)) - 1, p[trayAt_ + 3 * i + 2]};
    w.fronts.resize(queues_.size());
    for (size_t q = 0; q < queues_.size(); ++q) w.fronts[q] = Read16(p + frontsAt_ + 2 * q);
    w.occupant.assign(cells_.size(), -1);
    for (size_t s = 0; s < stacks_.size(); ++s) w.occupant[stackCell_[s]] = CurrentOf(w, static_cast<int>(s));
    if (small_) w.blocked = BlockedMask(w);
}

// Must mirror Unpack field by field. The occupants and the blocked mask are left out, since they
// follow from the rest.
void SolverBoard::Pack(const Work& w, uint8_t* p) const {
    // Every byte is written but the broken cells' bits, which are or-ed in.
    std::memset(p + brokenAt_, 0, trayAt_ - brokenAt_);
    for (size_t s = 0; s < stacks_.size(); ++s) Write16(p + 2 * s, w.left[s]);
    for (int b = 0; b < breakingCount_; ++b)
        if (w.broken[b]) p[brokenAt_ + b / 8] |= static_cast<uint8_t>(1 << (b % 8));
    for (size_t i = 0; i < bases_.size(); ++i) {
        Write16(p + trayAt_ + 3 * i, static_cast<uint32_t>(w.tray[i].vehicle + 1));
        p[trayAt_ + 3 * i + 2] = static_cast<uint8_t>(w.tray[i].contains);
    }
    for (size_t q = 0; q < queues_.size(); ++q) Write16(p + frontsAt_ + 2 * q, w.fronts[q]);
}

// The component fills the upper 32 bits and the value the lower, so the same value at two offsets
// gets two different keys.
uint64_t SolverBoard::Key(int component, uint32_t value) const {
    return Mix((static_cast<uint64_t>(component) << 32) | value);
}

uint64_t SolverBoard::Hash(const uint8_t* p) const {
    // Every 16-bit field of the position is one component; the broken cells
    // are one component a byte.
    uint64_t h = 0;
    // Pairs are taken from offset 0 on, whatever fields they straddle: 39 bytes make 19 pairs and
    // a last byte of its own. Play must walk the same offsets, or its updated hash would drift
    // from this one.
    for (size_t i = 0; i + 1 < size_; i += 2) h ^= Key(static_cast<int>(i), Read16(p + i));
    if (size_ % 2) h ^= Key(static_cast<int>(size_ - 1), p[size_ - 1]);
    return h;
}

// `left` counts the vehicles that have gone, so it is also the index of the one now standing at
// the mouth. In a stack of three, a count of 2 gives the last vehicle and 3 gives -1, an empty
// cell.
int SolverBoard::CurrentOf(const Work& w, int stack) const {
    const auto& s = stacks_[static_cast<size_t>(stack)];
    return w.left[static_cast<size_t>(stack)] < s.size() ? s[w.left[static_cast<size_t>(stack)]] : -1;
}

// A breaking cell can be crossed until it is broken and blocks from then on. A vehicle's own cell
// counts as blocked too, so searches treat their start apart.
bool SolverBoard::Blocked(const Work& w, int cell) const {
    const Cell& c = cells_[static_cast<size_t>(cell)];
    return c.obstacle || (c.breaking >= 0 && w.broken[static_cast<size_t>(c.breaking)]) ||
           w.occupant[static_cast<size_t>(cell)] >= 0;
}

uint64_t SolverBoard::BlockedMask(const Work& w) const {
    uint64_t mask = 0;
    for (int c = 0; c < CellCount(); ++c)
        if (Blocked(w, c)) mask |= uint64_t{1} << c;
    return mask;
}

// Floods inward from the free exits, one ring of cells a round, so a single pass answers for every
// vehicle on the board. The result holds only free cells.
uint64_t SolverBoard::ReachBits(uint64_t blocked) const {
    // Many positions differ only in the tray and the queues: on boards of up
    // to 64 cells the answer is kept by which cells are blocked.
    ReachEntry& e = reachCache_[Mix(blocked) & (reachCache_.size() - 1)];
    // Different masks can share an entry, so the whole mask is compared; on a mismatch the entry
    // is simply overwritten.
    if (e.filled && e.blocked == blocked) return e.reach;
    uint64_t reach = 0, frontier = 0;
    for (int c = 0; c < CellCount(); ++c)
        if (cells_[static_cast<size_t>(c)].exit && !((blocked >> c) & 1)) frontier |= uint64_t{1} << c;
    while (frontier) {
        reach |= frontier;
        uint64_t grown = 0;
        // `f &= f - 1` drops the lowest set bit, so each round handles one frontier cell.
        for (uint64_t f = frontier; f; f &= f - 1) grown |= neighbourBits_[static_cast<size_t>(__builtin_ctzll(f))];
        // Leaving out cells already reached is what ends the loop.
        frontier = grown & ~blocked & ~reach;
    }
    e.filled = true;
    e.blocked = blocked;
    e.reach = reach;
    return reach;
}

// The same flood as ReachBits for boards of more than 64 cells, with no cache.
void SolverBoard::Reach(const Work& w, std::vector<uint8_t>& reach) const {
    reach.assign(cells_.size(), 0);
    queue_.clear();
    for (int c = 0; c < CellCount(); ++c)
        if (cells_[static_cast<size_t>(c)].exit && !Blocked(w, c)) {
            reach[static_cast<size_t>(c)] = 1;
            queue_.push_back(c);
        }
    // The queue grows while it is walked, so it is indexed and its size read anew each round.
    for (size_t i = 0; i < queue_.size(); ++i)
        for (int n : cells_[static_cast<size_t>(queue_[i])].neighbours)
            if (!reach[static_cast<size_t>(n)] && !Blocked(w, n)) {
                reach[static_cast<size_t>(n)] = 1;
                queue_.push_back(n);
            }
}

bool SolverBoard::WayOut(const Work&, int cell, const std::vector<uint8_t>& reach) const {
    // The search's start always enters; any other cell only when free.
    if (cells_[static_cast<size_t>(cell)].exit) return true;
    // The vehicle's own cell is blocked and so never in `reach`; a reached neighbour is what shows
    // a way.
    for (int n : cells_[static_cast<size_t>(cell)].neighbours)
        if (reach[static_cast<size_t>(n)]) return true;
    return false;
}

bool SolverBoard::WayOut(int cell, uint64_t reach) const {
    return cells_[static_cast<size_t>(cell)].exit || (neighbourBits_[static_cast<size_t>(cell)] & reach) != 0;
}

// Finds the route itself, which costs more than WayOut. It is for telling which cells break, and
// for pairs on larger boards.
bool SolverBoard::PathTo(const Work& w, int cell, int slot, std::vector<int>& path) const {
    return PathSearch::Find(Graph(*this, w, bases_[static_cast<size_t>(slot)]), cell, search_, path);
}

// Looks at the whole column, on both sides of the cell. A partner in the same column counts as
// well, so a pair that shares its x is refused.
bool SolverBoard::ColumnClear(const Work& w, int cell) const {
    const int x = cells_[static_cast<size_t>(cell)].at.x;
    for (int c = 0; c < CellCount(); ++c)
        if (c != cell && cells_[static_cast<size_t>(c)].at.x == x && w.occupant[static_cast<size_t>(c)] >= 0) return false;
    return true;
}

// Returns the first empty slot past `after`, or -1; pass -1 to search from the start of the row.
int SolverBoard::FreeSlot(const Work& w, int after) const {
    for (int i = after + 1; i < static_cast<int>(w.tray.size()); ++i)
        if (w.tray[static_cast<size_t>(i)].vehicle < 0) return i;
    return -1;
}

int SolverBoard::FreeSlots(const Work& w) const {
    int n = 0;
    for (const Slot& s : w.tray) n += s.vehicle < 0 ? 1 : 0;
    return n;
}

// Sets `first` and `second` to the order of leaving, which holds only when the answer is true. On
// larger boards `w` is changed for the second search and put back before returning.
bool SolverBoard::PairCanGo(Work& w, int cell, int& first, int& second) const {
    const int v = w.occupant[static_cast<size_t>(cell)];
    const int partner = vehicles_[static_cast<size_t>(v)].partner;
    const int pc = stackCell_[static_cast<size_t>(vehicles_[static_cast<size_t>(partner)].stack)];
    // Both must be standing on the board for the tap to count.
    if (w.occupant[static_cast<size_t>(pc)] != partner) return false;
    // The right-hand vehicle goes first; on equal x the tapped one.
    first = cell;
    second = pc;
    if (cells_[static_cast<size_t>(pc)].at.x > cells_[static_cast<size_t>(cell)].at.x) std::swap(first, second);
    const int a = FreeSlot(w, -1);
    const int b = a >= 0 ? FreeSlot(w, a) : -1;
    if (b < 0 || !ColumnClear(w, first) || !ColumnClear(w, second)) return false;
    if (small_) {
        // The second looks for its way once the first has left its cell.
        const int stack = cells_[static_cast<size_t>(first)].stack;
        // If the stack holds another vehicle behind the first, the cell fills again at once and
        // stays blocked. With two in the stack and none gone, 0 + 1 < 2 means refilled.
        const bool refilled = w.left[static_cast<size_t>(stack)] + 1u < stacks_[static_cast<size_t>(stack)].size();
        const uint64_t after = refilled ? w.blocked : w.blocked & ~(uint64_t{1} << first);
        return BoardRules::CanSendPair(WayOut(first, ReachBits(w.blocked)), WayOut(second, ReachBits(after)), true,
                                       FreeSlots(w));
    }
    if (!PathTo(w, first, a, path_)) return false;
    // The second searches once the first has left: its cell is free then,
    // unless its tunnel puts the next vehicle there.
    const int standing = w.occupant[static_cast<size_t>(first)];
    const int stack = cells_[static_cast<size_t>(first)].stack;
    // Plays the first one's departure on `w` itself, as Graph reads the occupants from there.
    w.left[static_cast<size_t>(stack)]++;
    w.occupant[static_cast<size_t>(first)] = CurrentOf(w, stack);
    const bool ok = PathTo(w, second, b, secondPath_);
    // The caller goes on to test other vehicles on the same Work, so both changes must be undone.
    w.left[static_cast<size_t>(stack)]--;
    w.occupant[static_cast<size_t>(first)] = standing;
    return BoardRules::CanSendPair(true, ok, true, FreeSlots(w));
}

// Lists the cells worth tapping, in ascending order. The unpacked position stays in tapped_, so
// that Play need not unpack it again for each tap.
void SolverBoard::Taps(const uint8_t* position, std::vector<int>& out) const {
    out.clear();
    Work& w = tapped_;
    Unpack(position, w);
    tappedAt_ = position;
    // The bytes are kept beside the pointer because a caller may reuse the buffer for another
    // position at the same address.
    tappedCopy_.assign(position, position + size_);
    const int free = FreeSlots(w);
    if (free == 0) return;
    // No tap is played here, so one flood serves all the single vehicles below.
    uint64_t reach = 0;
    if (small_)
        reach = ReachBits(w.blocked);
    else
        Reach(w, reach_);
    for (size_t s = 0; s < stacks_.size(); ++s) {
        const int v = CurrentOf(w, static_cast<int>(s));
        if (v < 0) continue;
        const int cell = stackCell_[s];
        const int partner = vehicles_[static_cast<size_t>(v)].partner;
        if (partner < 0) {
            const bool way = small_ ? WayOut(cell, reach) : WayOut(w, cell, reach_);
            if (BoardRules::CanSend(way, free)) out.push_back(cell);
            continue;
        }
        // One tap per pair, at the partner standing first in cell order.
        const int pc = stackCell_[static_cast<size_t>(vehicles_[static_cast<size_t>(partner)].stack)];
        int first = -1, second = -1;
        // The cheap tests come first; PairCanGo may run two path searches.
        if (cell < pc && free >= 2 && PairCanGo(w, cell, first, second)) out.push_back(cell);
    }
    // Stacks follow the file's vehicle order, not the cell order.
    std::sort(out.begin(), out.end());
}

// Brings up the stack's next vehicle, if there is one. It leaves w.blocked as it was; refresh the
// mask before another cached route is looked up.
void SolverBoard::Leave(Work& w, int cell) const {
    const int stack = cells_[static_cast<size_t>(cell)].stack;
    w.left[static_cast<size_t>(stack)]++;
    w.occupant[static_cast<size_t>(cell)] = CurrentOf(w, stack);
}

// Returns the breaking cells the route would break, as bits by breaking number. On small boards
// the answer is cached under the blocked mask, the start and the slot, so w.blocked must match the
// occupants when this is called.
uint64_t SolverBoard::RouteBreaks(const Work& w, int cell, int slot) const {
    auto search = [&] {
        PathTo(w, cell, slot, path_);
        uint64_t bits = 0;
        for (int c : BoardRules::CellsBrokenBy(path_, [&](int n) { return cells_[static_cast<size_t>(n)].breaking >= 0; }))
            bits |= uint64_t{1} << cells_[static_cast<size_t>(c)].breaking;
        return bits;
    };
    if (!small_) return search();
    const uint64_t mask = w.blocked;
    // The cell takes the low 16 bits and the slot those above: cell 5 to slot 2 gives 0x20005.
    const uint32_t where = static_cast<uint32_t>(cell) | (static_cast<uint32_t>(slot) << 16);
    RouteEntry& e = routeCache_[Mix(mask ^ (uint64_t{where} << 40) ^ where) & (routeCache_.size() - 1)];
    if (!e.filled || e.blocked != mask || e.where != where) {
        e.filled = true;
        e.blocked = mask;
        e.where = where;
        e.breaks = search();
    }
    return e.breaks;
}

// A cheap test that saves Play a search. True means only that a route might break something; false
// means none can.
bool SolverBoard::CanBreak(const Work& w, int start) const {
    // A route runs over its start and free cells only.
    if (breakingCount_ == 0) return false;
    if (cells_[static_cast<size_t>(start)].breaking >= 0) return true;
    for (int b : breakingCells_)
        if (!Blocked(w, b)) return true;
    return false;
}

bool SolverBoard::SomeoneWaitsFor(const Work& w, int vehicle) const {
    // The board had settled before this vehicle came: nobody could board
    // then, and only a queue front of its colours can board now.
    const Vehicle& v = vehicles_[static_cast<size_t>(vehicle)];
    for (size_t q = 0; q < queues_.size(); ++q)
        if (w.fronts[q] < queues_[q].size() && BoardRules::Matches(queues_[q][w.fronts[q]], v.color, v.second)) return true;
    return false;
}

// Copies the tray and the fronts into the types of BoardRules, lets it seat passengers, and takes
// back only the seats and the fronts. A 0 in `parked` marks a vehicle still on its way.
void SolverBoard::Board(Work& w, const std::vector<uint8_t>& parked) const {
    rulesTray_.resize(w.tray.size());
    for (size_t i = 0; i < w.tray.size(); ++i) {
        BoardRules::TraySlot& t = rulesTray_[i];
        t.vehicle = w.tray[i].vehicle;
        // An empty slot keeps the colours and capacity of an earlier call; its negative vehicle is
        // what marks it empty.
        if (t.vehicle >= 0) {
            const Vehicle& v = vehicles_[static_cast<size_t>(t.vehicle)];
            t.color = v.color;
            t.second = v.second;
            t.capacity = v.capacity;
        }
        t.contains = w.tray[i].contains;
        t.parked = parked[i] != 0;
    }
    for (size_t q = 0; q < queues_.size(); ++q) rulesQueues_[q].front = w.fronts[q];
    BoardRules::BoardSeats(rulesTray_, rulesQueues_);
    for (size_t i = 0; i < w.tray.size(); ++i) w.tray[i].contains = rulesTray_[i].contains;
    for (size_t q = 0; q < queues_.size(); ++q) w.fronts[q] = static_cast<uint32_t>(rulesQueues_[q].front);
}

// Plays one tap and returns the hash of the new position. `cell` must come from Taps for this
// position, as nothing here checks it again, and `hash` must belong to `position`. `next` needs
// size_ bytes and must not overlap `position`, which is compared with it at the end.
uint64_t SolverBoard::Play(const uint8_t* position, uint64_t hash, int cell, uint8_t* next) const {
    Work& w = work_;
    // The taps of a position are played one after another: it is unpacked once.
    if (position == tappedAt_ && std::memcmp(position, tappedCopy_.data(), size_) == 0)
        w = tapped_;
    else
        Unpack(position, w);
    parked_.assign(w.tray.size(), 1);
    const int v = w.occupant[static_cast<size_t>(cell)];
    if (vehicles_[static_cast<size_t>(v)].partner < 0) {
        const int slot = FreeSlot(w, -1);
        // The route only matters where it can break something.
        const bool route = CanBreak(w, cell);
        uint64_t breaks = 0;
        // Must run before Leave: the route starts from the cell as it stands now, and the cached
        // mask still describes that board.
        if (route) breaks = RouteBreaks(w, cell, slot);
        Leave(w, cell);
        // Bit b stands for breaking cell b, so 0b101 breaks cells 0 and 2; the loop stops once no
        // bits are left.
        for (int b = 0; breaks; ++b, breaks >>= 1)
            if (breaks & 1) w.broken[static_cast<size_t>(b)] = 1;
        w.tray[static_cast<size_t>(slot)] = Slot{v, 0};
        if (SomeoneWaitsFor(w, v)) Board(w, parked_);
    } else {
        // The right-hand vehicle goes first; on equal x the tapped one.
        const int partner = vehicles_[static_cast<size_t>(v)].partner;
        int first = cell, second = stackCell_[static_cast<size_t>(vehicles_[static_cast<size_t>(partner)].stack)];
        // The same order as in PairCanGo. It decides who takes the lower free slot.
        if (cells_[static_cast<size_t>(second)].at.x > cells_[static_cast<size_t>(first)].at.x) std::swap(first, second);
        // Taps lists a pair only with two slots free, so both searches succeed.
        const int a = FreeSlot(w, -1), b = FreeSlot(w, a);
        // Read before either leaves, because Leave puts a tunnel's next vehicle in the cell.
        const int fv = w.occupant[static_cast<size_t>(first)], sv = w.occupant[static_cast<size_t>(second)];
        // The second's route is found once the first has left its cell, and
        // both are on their way before either route breaks anything.
        uint64_t breaks = breakingCount_ > 0 ? RouteBreaks(w, first, a) : 0;
        Leave(w, first);
        // RouteBreaks looks its cache up by this mask; with the old one the second route would be
        // found as if the first still stood there.
        if (small_) w.blocked = BlockedMask(w);
        if (breakingCount_ > 0) breaks |= RouteBreaks(w, second, b);
        Leave(w, second);
        for (int k = 0; breaks; ++k, breaks >>= 1)
            if (breaks & 1) w.broken[static_cast<size_t>(k)] = 1;
        w.tray[static_cast<size_t>(a)] = Slot{fv, 0};
        w.tray[static_cast<size_t>(b)] = Slot{sv, 0};
        const bool firstParksFirst = BoardRules::ParksBefore(vehicles_[static_cast<size_t>(fv)].driveTime,
                                                             vehicles_[static_cast<size_t>(sv)].driveTime, true);
        // Boarding runs as each parks; the later one is still on its way at the first.
        const int late = firstParksFirst ? b : a;
        if (SomeoneWaitsFor(w, fv) || SomeoneWaitsFor(w, sv)) {
            parked_[static_cast<size_t>(late)] = 0;
            Board(w, parked_);
            parked_[static_cast<size_t>(late)] = 1;
            Board(w, parked_);
        }
    }
    // Every vehicle whose seats were all given has departed.
    for (Slot& s : w.tray)
        if (s.vehicle >= 0 && s.contains >= vehicles_[static_cast<size_t>(s.vehicle)].capacity) s = Slot{};
    // Full vehicles are off the tray by now. From here on a departed vehicle shows only by being
    // counted in its stack and missing from the tray, which is how GoalsMet finds it.
    Pack(w, next);
    // Zobrist: only the 16-bit fields that changed move the hash; most of a
    // position stays as it was, so it is compared eight bytes at a time.
    for (size_t i = 0; i + 1 < size_; i += 2) {
        // Whole words are compared only at multiples of eight that lie fully inside the position,
        // so the read never runs past its end.
        if (i % 8 == 0 && i + 8 <= size_) {
            uint64_t a, b;
            std::memcpy(&a, position + i, 8);
            std::memcpy(&b, next + i, 8);
            if (a == b) {
                // The loop's own step adds the other 2.
                i += 6;
                continue;
            }
        }
        const uint16_t was = Read16(position + i), now = Read16(next + i);
        // XOR with the old key takes the old value out of the hash, and the new key puts the new
        // one in.
        if (was != now) hash ^= Key(static_cast<int>(i), was) ^ Key(static_cast<int>(i), now);
    }
    if (size_ % 2 && position[size_ - 1] != next[size_ - 1])
        hash ^= Key(static_cast<int>(size_ - 1), position[size_ - 1]) ^ Key(static_cast<int>(size_ - 1), next[size_ - 1]);
    return hash;
}

// Nothing has left, nothing is broken, the tray is empty and each queue is at its first passenger.
std::vector<uint8_t> SolverBoard::Start() const {
    Work w;
    w.left.assign(stacks_.size(), 0);
    w.broken.assign(static_cast<size_t>(breakingCount_), 0);
    w.tray.assign(bases_.size(), Slot{});
    w.fronts.assign(queues_.size(), 0);
    std::vector<uint8_t> p(size_);
    Pack(w, p.data());
    return p;
}

// A lower bound on the taps left before a win: each starting vehicle still in place needs one, and
// a linked pair shares one. Three in place with two of them linked need 2. Tunnel vehicles are not
// counted, since Won does not wait for them.
int SolverBoard::TapsStillNeeded(const uint8_t* position) const {
    // Goals may win before every vehicle has gone: no bound then.
    if (!goals_.empty()) return 0;
    int n = 0;
    for (size_t s = 0; s < stacks_.size(); ++s) {
        if (Read16(position + 2 * s) != 0) continue;
        const int partner = vehicles_[static_cast<size_t>(stacks_[s].front())].partner;
        // A pair is counted at the lower of its two stacks.
        n += partner < 0 || vehicles_[static_cast<size_t>(partner)].stack > static_cast<int>(s) ? 1 : 0;
    }
    return n;
}

// Counts the starting vehicles that have not departed: those still in place and those on the tray.
// Vehicles out of tunnels do not hold up the win.
bool SolverBoard::Won(const uint8_t* position, int sends) const {
    // With no vehicles there is nothing to depart, so the level can be won only before the first
    // tap.
    if (stacks_.empty()) {
        size_t waiting = 0;
        for (const auto& q : queues_) waiting += q.size();
        return sends == 0 && BoardRules::WonAtStart(0, static_cast<int>(waiting));
    }
    // Only the stacks and the tray count; no need to unpack the rest.
    int left = 0;
    for (size_t s = 0; s < stacks_.size(); ++s) left += Read16(position + 2 * s) == 0 ? 1 : 0;
    for (size_t i = 0; i < bases_.size(); ++i) {
        const int v = static_cast<int>(Read16(position + trayAt_ + 3 * i)) - 1;
        left += v >= 0 && vehicles_[static_cast<size_t>(v)].starting ? 1 : 0;
    }
    return BoardRules::WonOnDeparture(left) || (!goals_.empty() && GoalsMet(position));
}

// The counts are, in order, the seats of departed vehicles, the departed vehicles and the broken
// cells.
bool SolverBoard::GoalsMet(const uint8_t* position) const {
    // Passengers delivered and vehicles departed: every vehicle sent and no
    // longer on the tray has left full; broken cells count once each.
    int counts[3] = {0, 0, 0};
    std::vector<uint8_t> parked(vehicles_.size(), 0);
    for (size_t i = 0; i < bases_.size(); ++i) {
        const int v = static_cast<int>(Read16(position + trayAt_ + 3 * i)) - 1;
        if (v >= 0) parked[static_cast<size_t>(v)] = 1;
    }
    // The first `left` vehicles of a stack have been sent. If two were sent and one of them is on
    // the tray, only the other counts as departed.
    for (size_t s = 0; s < stacks_.size(); ++s)
        for (size_t k = 0; k < Read16(position + 2 * s) && k < stacks_[s].size(); ++k)
            if (!parked[static_cast<size_t>(stacks_[s][k])]) {
                counts[0] += vehicles_[static_cast<size_t>(stacks_[s][k])].capacity;
                counts[1] += 1;
            }
    for (int b = 0; b < breakingCount_; ++b) counts[2] += (position[brokenAt_ + b / 8] >> (b % 8)) & 1;
    return BoardRules::GoalsMet(goals_, counts);
}

// The win is tested before the budget, so a last tap that wins is not a loss. Calling Taps
// replaces the Work kept for Play, which then unpacks its position again if it is a different one.
SolverBoard::Outcome SolverBoard::OutcomeOf(const uint8_t* position, int sends) const {
    if (Won(position, sends)) return Outcome::Won;
    if (BoardRules::BudgetSpent(budget_, sends)) return Outcome::Lost;
    std::vector<int> taps;
    Taps(position, taps);
    // The board has settled: nobody boards any more, so no tap means no change ever.
    if (BoardRules::Stuck(!taps.empty(), false)) return Outcome::Lost;
    return Outcome::Playing;
}

// Names a vehicle by the cell it starts from: "3,4" is the one standing there and "3,4#2" the
// second out of its tunnel.
std::string SolverBoard::VehicleName(int vehicle) const {
    const Vehicle& v = vehicles_[static_cast<size_t>(vehicle)];
    const LevelFile::At at = cells_[static_cast<size_t>(stackCell_[static_cast<size_t>(v.stack)])].at;
    std::string name = std::to_string(at.x) + "," + std::to_string(at.y);
    if (v.depth > 0) name += "#" + std::to_string(v.depth);
    return name;
}

// Describes a position in readable form. `removed` lists every vehicle sent, including those still
// on the tray; a tray entry reads like "3,4#2:5", with the seats taken after the colon, and is
// empty for a free slot.
SolverBoard::View SolverBoard::ViewOf(const uint8_t* position, int sends) const {
    Work w;
    Unpack(position, w);
    View view;
    // Stack by stack (the level's vehicle order), each followed by its tunnel.
    for (size_t s = 0; s < stacks_.size(); ++s)
        for (size_t k = 0; k < w.left[s] && k < stacks_[s].size(); ++k) view.removed.push_back(VehicleName(stacks_[s][k]));
    for (const Slot& s : w.tray)
        view.tray.push_back(s.vehicle < 0 ? std::string() : VehicleName(s.vehicle) + ":" + std::to_string(s.contains));
    for (uint32_t f : w.fronts) view.fronts.push_back(static_cast<int>(f));
    view.movesLeft = BoardRules::MovesLeftAfter(budget_, sends);
    view.outcome = OutcomeOf(position, sends);
    return view;
}

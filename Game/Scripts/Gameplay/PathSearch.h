#pragma once
// The board's A* search, kept apart from what it searches. The board
// controller runs it over the level's cells; the solver runs it over its own
// compact copy of the board; both get the same path because the search
// order is fixed here, in one place.
//
// A graph hands the search its hooks:
//   template <class F> void ForEachNeighbour(int node, F&& visit) const
//       every neighbour, in the board's wiring order
//   bool Passable(int node) const   may the node enter the open list (the start always does)
//   float Cost(int from, int to) const
//   float Estimate(int node) const  the cost estimate towards the target
//   bool Goal(int node) const       the search ends at the first goal taken from the open list
// Nodes are small non-negative ints; the working memory grows to the largest seen.
//
// Order of expansion: lowest f = g + estimate first; on equal f the node that
// entered the open list first. A node keeps its place in that order when a
// cheaper way to it is found later. The open list is a binary heap keyed on
// (f, entry number), so this is exactly the order of a plain list scanned for
// its earliest lowest entry.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Engine/Math/Math.h"

class PathSearch {
public:
    // Nodes not reached yet cost the largest 32-bit signed integer, as a float.
    static constexpr float kUnreached = 2147483648.0f;

    // The board's cost between two places, on the board plane only: 10 a
    // straight step, 14 a diagonal one (cells are one unit apart).
    static float Distance(Engine::Vector3 a, Engine::Vector3 b) {
        const float dx = std::fabs(a.x - b.x);
        const float dz = std::fabs(a.z - b.z);
        return 10.0f * std::fabs(dx - dz) + 14.0f * std::min(dx, dz);
    }

    enum class Mark : uint8_t { Unseen, Seen, Open, Closed };

    // Working memory reused by every search, so a search allocates nothing
    // once it has met a board of its size.
    class Scratch {
    public:
        float g(int n) const { return Fresh(n) ? g_[n] : kUnreached; }
        Mark mark(int n) const { return Fresh(n) ? mark_[n] : Mark::Unseen; }
        int from(int n) const { return Fresh(n) ? from_[n] : -1; }

    private:
        friend class PathSearch;
        struct Entry {
            float f;
            uint32_t order;
            int node;
            // The heap keeps the greatest on top: greatest here is the next to expand.
            bool operator<(const Entry& o) const { return f != o.f ? f > o.f : order > o.order; }
        };

        bool Fresh(int n) const { return n >= 0 && static_cast<size_t>(n) < stamp_.size() && stamp_[n] == search_; }
        void Begin() {
            heap_.clear();
            entries_ = 0;
            if (++search_ == 0) {
                std::fill(stamp_.begin(), stamp_.end(), 0u);
                search_ = 1;
            }
        }
        // Makes the node part of this search, unreached, if it is not yet.
        void Touch(int n) {
            if (static_cast<size_t>(n) >= stamp_.size()) {
                const size_t size = std::max<size_t>(static_cast<size_t>(n) + 1, stamp_.size() * 2);
                stamp_.resize(size, 0u);
                g_.resize(size);
                f_.resize(size);
                from_.resize(size);
                order_.resize(size);
                mark_.resize(size);
            }
            if (stamp_[n] == search_) return;
            stamp_[n] = search_;
            g_[n] = kUnreached;
            from_[n] = -1;
            mark_[n] = Mark::Seen;
        }
        void Open(int n) {
            mark_[n] = Mark::Open;
            order_[n] = entries_++;
            Push(n);
        }
        void Push(int n) {
            heap_.push_back({f_[n], order_[n], n});
            std::push_heap(heap_.begin(), heap_.end());
        }

        std::vector<uint32_t> stamp_;
        std::vector<float> g_, f_;
        std::vector<int> from_;
        std::vector<uint32_t> order_;
        std::vector<Mark> mark_;
        std::vector<Entry> heap_;
        uint32_t search_ = 0;
        uint32_t entries_ = 0;
    };

    // True with `path` from the start to the goal, both included; false
    // (and `path` empty) when no goal can be reached.
    template <class Graph>
    static bool Find(const Graph& graph, int start, Scratch& s, std::vector<int>& path) {
        path.clear();
        if (start < 0) return false;
        s.Begin();
        s.Touch(start);
        s.g_[start] = 0;
        s.f_[start] = graph.Estimate(start);
        s.Open(start);
        while (!s.heap_.empty()) {
            std::pop_heap(s.heap_.begin(), s.heap_.end());
            const int current = s.heap_.back().node;
            s.heap_.pop_back();
            // An entry left behind when a cheaper way to its node was found.
            if (s.mark_[current] != Mark::Open) continue;
            if (graph.Goal(current)) {
                for (int n = current; n >= 0; n = s.from_[n]) path.push_back(n);
                std::reverse(path.begin(), path.end());
                return true;
            }
            s.mark_[current] = Mark::Closed;
            const float gCurrent = s.g_[current];
            graph.ForEachNeighbour(current, [&](int n) {
                s.Touch(n);
                if (s.mark_[n] == Mark::Closed) return;
                const float tentative = gCurrent + graph.Cost(current, n);
                if (!(tentative < s.g_[n])) return;
                // A blocked node gets its costs all the same; it never opens, so they are never read.
                s.from_[n] = current;
                s.g_[n] = tentative;
                s.f_[n] = tentative + graph.Estimate(n);
                if (s.mark_[n] == Mark::Open)
                    s.Push(n);
                else if (graph.Passable(n))
                    s.Open(n);
            });
        }
        return false;
    }
};

#pragma once
// Shuffle: a lazily shuffled view of a sequence. Nothing is drawn until the
// view is walked; every walk (every begin()) copies the source as it is then,
// gives each element a fresh key from the global random generator and sorts
// by key, stably, so equal keys keep the source order. Two walks of one view
// therefore give two orders; copy the view into a vector (ToVector) to keep
// one order.
//
// A named source is held by reference and must outlive the view; a
// temporary source is moved into the view.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <ranges>
#include <utility>
#include <vector>

#include "Engine/Time/Random.h"

class IEnumerableExtensions {
public:
    template <class Range>
    class Shuffled {
    public:
        using Source = std::remove_cvref_t<Range>;
        using value_type = std::ranges::range_value_t<Source>;

        class iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = Shuffled::value_type;
            using difference_type = std::ptrdiff_t;
            using pointer = const value_type*;
            using reference = const value_type&;

            iterator() = default;
            explicit iterator(std::shared_ptr<const std::vector<value_type>> items) : items_(std::move(items)) {}
            reference operator*() const { return (*items_)[i_]; }
            pointer operator->() const { return &(*items_)[i_]; }
            iterator& operator++() {
                ++i_;
                return *this;
            }
            iterator operator++(int) {
                iterator old = *this;
                ++i_;
                return old;
            }
            bool operator==(const iterator& o) const {
                const bool end = AtEnd();
                return end == o.AtEnd() && (end || (items_ == o.items_ && i_ == o.i_));
            }

        private:
            bool AtEnd() const { return !items_ || i_ >= items_->size(); }
            std::shared_ptr<const std::vector<value_type>> items_;
            size_t i_ = 0;
        };

        explicit Shuffled(Range&& source) : source_(std::forward<Range>(source)) {}

        // One walk: buffer, draw keys, sort.
        iterator begin() const {
            std::vector<std::pair<float, value_type>> keyed;
            for (const auto& item : source_) keyed.emplace_back(Engine::Random::value(), item);
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            auto items = std::make_shared<std::vector<value_type>>();
            items->reserve(keyed.size());
            for (auto& k : keyed) items->push_back(std::move(k.second));
            return iterator(std::move(items));
        }
        iterator end() const { return iterator(); }
        std::vector<value_type> ToVector() const { return std::vector<value_type>(begin(), end()); }
        // Keeping the result as a list keeps one order.
        operator std::vector<value_type>() const { return ToVector(); }

    private:
        Range source_;  // a reference for a named source, a value for a temporary
    };

    template <class Range>
    static Shuffled<Range> Shuffle(Range&& source) {
        return Shuffled<Range>(std::forward<Range>(source));
    }
};

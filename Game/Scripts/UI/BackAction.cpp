/*
 * Keeps the close handlers in one list and asks them in turn until one returns true. Ids only
 * grow, so a larger id means a newer handler.
 */
#include "Game/Scripts/UI/BackAction.h"

#include <algorithm>
#include <vector>

namespace {
struct Entry {
    int id;
    int layer;
    BackAction::Handler handler;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
int gNextId = 1;
}  // namespace

int BackAction::Add(int layer, Handler handler) {
    Entries().push_back({gNextId, layer, std::move(handler)});
    return gNextId++;
}

void BackAction::Remove(int id) {
    auto& e = Entries();
    e.erase(std::remove_if(e.begin(), e.end(), [id](const Entry& x) { return x.id == id; }), e.end());
}

bool BackAction::CloseTopmost() {
    // A copy: a handler may add or remove handlers as it closes its window.
    std::vector<Entry> order = Entries();
    // Layers 10, 100 and 10 added as ids 1, 2 and 3 are asked in the order 2, 3, 1.
    std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        return a.layer != b.layer ? a.layer > b.layer : a.id > b.id;
    });
    for (const Entry& e : order)
        if (e.handler && e.handler()) return true;
    return false;
}

/*
 * Plays tweens and callbacks placed on a shared timeline. Adding items grows body_, the length of
 * one run; the first Seek past the delay collects the items' start and end times in breaks_. Each
 * Seek then turns the time into a loop and a place within it, finishes the runs in between, and
 * drives the children forward or backward from local_, the place reached last.
 */
#include "Engine/Tween/SequenceCore.h"

#include <algorithm>

namespace Engine {

// Searches nested sequences too and counts the sequence as holding itself, which is how CanTake
// refuses cycles at any depth.
bool SequenceCore::Holds(const TweenCore* t) const {
    if (t == this) return true;
    for (const auto& it : items_)
        if (it.tween) {
            if (it.tween.get() == t) return true;
            if (auto* s = dynamic_cast<const SequenceCore*>(it.tween.get()); s && s->Holds(t)) return true;
        }
    return false;
}

bool SequenceCore::CanTake(const TweenCore* t) const {
    if (!t || !Building() || !t->Alive() || t->nested) return false;
    // A sequence may not end up inside itself.
    if (auto* s = dynamic_cast<const SequenceCore*>(t); s && s->Holds(this)) return false;
    return !Holds(t);
}

void SequenceCore::Add(double at, std::shared_ptr<TweenCore> t) {
    if (!CanTake(t.get())) return;
    t->nested = true;
    t->paused = false;
    // An endless child would give the run no end, so it plays once.
    if (t->loops < 0) t->loops = 1;
    // The end only moves outward, and the span must be read before `t` is moved into the item.
    // Appending a span of 0.3 and joining one of 0.5 starts both at 0 and puts the next Append at
    // 0.5.
    body_ = std::max(body_, at + t->FiniteSpan());
    lastStart_ = at;
    items_.push_back({at, std::move(t), nullptr, false});
}

void SequenceCore::Append(std::shared_ptr<TweenCore> t) { Add(body_, std::move(t)); }
void SequenceCore::Join(std::shared_ptr<TweenCore> t) { Add(lastStart_, std::move(t)); }
void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> t) { Add(std::max(0.0, at), std::move(t)); }

void SequenceCore::AppendInterval(double seconds) {
    // An interval is no item; it only moves the point where the next Append lands.
    if (Building() && seconds > 0) body_ += seconds;
}

void SequenceCore::PrependInterval(double seconds) {
    if (!Building() || seconds <= 0) return;
    for (auto& it : items_) it.start += seconds;
    body_ += seconds;
    // Shifted along with the items so that a later Join still lines up with the same tween.
    lastStart_ += seconds;
}

void SequenceCore::AppendCallback(std::function<void()> fn) { InsertCallback(body_, std::move(fn)); }

void SequenceCore::InsertCallback(double at, std::function<void()> fn) {
    if (!Building() || !fn) return;
    at = std::max(0.0, at);
    body_ = std::max(body_, at);
    // lastStart_ is left alone, so a Join after a callback lines up with the last tween added.
    items_.push_back({at, nullptr, std::move(fn), false});
}

void SequenceCore::Seek(double t) {
    if (TargetGone()) {
        KillSilently();
        return;
    }
    position = t;
    if (!started) {
        if (t < delay) return;
        started = true;
        breaks_.clear();
        for (const auto& it : items_) {
            breaks_.push_back(it.start);
            if (it.tween) breaks_.push_back(it.start + it.tween->FiniteSpan());
        }
        std::sort(breaks_.begin(), breaks_.end());
        breaks_.erase(std::unique(breaks_.begin(), breaks_.end()), breaks_.end());
        local_ = 0;
        shownLoop_ = 0;
    }
    int loop;
    double within;
    LoopPoint(std::max(0.0, t - delay), body_, loop, within);
    // Children can't be driven from one run into an earlier one, so the target run is replayed
    // from its start.
    if (loop < shownLoop_) {
        // A jump back to an earlier run: start over and play up to it.
        RewindItems();
        shownLoop_ = 0;
        local_ = 0;
    }
    // Plays skipped runs to their end so their callbacks still fire. With Restart, a body of 1 and
    // no delay, going from 0.8 to 2.3 plays 0.8 to 1, a whole run, then 0 to 0.3.
    while (shownLoop_ < loop) {
        if (Reversed(shownLoop_))
            DriveBackward(local_, 0);
        else
            DriveForward(local_, body_);
        if (!Alive()) return;
        ++shownLoop_;
        if (loopType == LoopType::Yoyo) {
            // Yoyo turns round where the last run ended, so the children need no rewind.
            local_ = Reversed(shownLoop_) ? body_ : 0;
        } else {
            RewindItems();
            local_ = 0;
        }
    }
    const double x = Reversed(loop) ? body_ - within : within;
    // Equality counts as forward, so a callback at time 0 fires on a first Seek that lands exactly
    // there.
    if (x >= local_)
        DriveForward(local_, x);
    else
        DriveBackward(local_, x);
    if (onUpdate && Alive()) onUpdate();
}

void SequenceCore::DriveForward(double from, double to) {
    // Stops at each start and end on the way, so one long step still runs items in timeline order.
    // With breaks at 0, 0.3 and 0.5, going from 0 to 0.4 visits 0, 0.3 and 0.4.
    auto it = std::lower_bound(breaks_.begin(), breaks_.end(), from - kTimeEpsilon);
    for (; it != breaks_.end() && *it < to - kTimeEpsilon; ++it) {
        PassForward(*it);
        if (!Alive()) return;
    }
    PassForward(to);
}

void SequenceCore::PassForward(double b) {
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& it = items_[i];
        if (it.done || it.start > b + kTimeEpsilon) continue;
        if (it.callback) {
            // Marked before the call, so a callback that seeks this sequence again does not run
            // twice.
            it.done = true;
            it.callback();
            // User code may have ended the sequence, so this is checked after each call that can
            // run some.
            if (!Alive()) return;
            continue;
        }
        TweenCore* c = it.tween.get();
        if (!c->Alive()) {  // killed, or completed by hand
            it.done = true;
            continue;
        }
        const double span = c->FiniteSpan();
        double lt = b - it.start;
        // Snaps to the exact span, so rounding can't leave a tween just short of its end.
        if (lt >= span - kTimeEpsilon) lt = span;
        c->Seek(lt);
        if (!Alive()) return;
        if (lt >= span && c->Alive()) {
            it.done = true;
            Fire(c->onComplete);
            if (!Alive()) return;
        }
    }
    local_ = b;
}

void SequenceCore::DriveBackward(double from, double to) {
    for (size_t n = items_.size(); n-- > 0;) {
        Item& it = items_[n];
        if (it.callback) {
            // Callbacks don't fire while going backward; those later than `to` are only readied
            // for the next forward pass.
            if (it.start > to + kTimeEpsilon) it.done = false;
            continue;
        }
        TweenCore* c = it.tween.get();
        if (!c->Alive() || !c->started) continue;
        const double span = c->FiniteSpan();
        // Skips tweens that lie wholly outside the stretch between `to` and `from`.
        if (it.start > from + kTimeEpsilon || it.start + span < to - kTimeEpsilon) continue;
        const double lt = std::clamp(to - it.start, 0.0, span);
        c->Seek(lt);
        if (!Alive()) return;
        if (lt < span) it.done = false;
    }
    local_ = to;
}

void SequenceCore::RewindItems() {
    // Last item first, so where several tweens drive one property the earliest one's start wins.
    for (size_t n = items_.size(); n-- > 0;) {
        Item& it = items_[n];
        it.done = false;
        // A completed child is revived for the next run, but a killed one stays dead.
        if (it.tween && !it.tween->killed) {
            it.tween->Rewind();
            it.tween->completed = false;
        }
    }
}

void SequenceCore::Rewind() {
    if (started) RewindItems();
    local_ = 0;
    shownLoop_ = 0;
    position = 0;
}

int SequenceCore::KillMatching(const void* t, bool complete) {
    if (!Alive()) return 0;
    // A match on the sequence itself ends it whole and counts as 1; otherwise matching children
    // end one by one and the rest play on.
    if (Matches(t)) {
        KillNow(complete);
        return 1;
    }
    int n = 0;
    for (auto& it : items_)
        if (it.tween) n += it.tween->KillMatching(t, complete);
    return n;
}

bool SequenceCore::AnyMatching(const void* t) const {
    if (!Alive()) return false;
    if (Matches(t)) return true;
    for (const auto& it : items_)
        if (it.tween && it.tween->AnyMatching(t)) return true;
    return false;
}

// Sets the flags directly, without firing the children's callbacks, and passes the same ending
// down to nested sequences.
void SequenceCore::EndChildren(bool killedToo) {
    for (auto& it : items_) {
        TweenCore* c = it.tween.get();
        if (!c || !c->Alive()) continue;
        if (killedToo)
            c->killed = true;
        else
            c->completed = true;
        c->EndChildren(killedToo);
    }
}

}  // namespace Engine

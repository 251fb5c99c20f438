#pragma once
// A timeline of tweens and callbacks, played as one tween. Items keep their
// start times; the sequence drives every tween in it (they are taken off the
// manager's list). Moving forward, the sequence stops at every time where an
// item starts or ends, so callbacks and tween completions happen in timeline
// order even when one update skips past several of them, and a tween that
// starts where an earlier one ended reads its start value after that one has
// finished. Moving backward (a yoyo run, a jump back) callbacks do not fire.
//
// A sequence is built before it starts playing: additions after its first
// update are ignored. A tween joins as it is at that moment (build it fully
// first); endless loops inside a sequence count as one.
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Tween/TweenCore.h"

namespace Engine {

class SequenceCore : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    // Whether `t` may join: alive, not in a sequence yet, not this one or one holding it.
    bool CanTake(const TweenCore* t) const;
    void Append(std::shared_ptr<TweenCore> t);
    void Join(std::shared_ptr<TweenCore> t);
    void Insert(double at, std::shared_ptr<TweenCore> t);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(std::function<void()> fn);
    void InsertCallback(double at, std::function<void()> fn);

    double LoopDuration() const override { return body_; }
    void Seek(double t) override;
    void Rewind() override;
    int KillMatching(const void* t, bool complete) override;
    bool AnyMatching(const void* t) const override;
    void EndChildren(bool killedToo) override;

protected:
    void Apply(float, int) override {}

private:
    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> tween;  // or else
        std::function<void()> callback;
        bool done = false;  // finished (fired) in the current forward run
    };
    bool Building() const { return !started && Alive(); }
    bool Holds(const TweenCore* t) const;
    void Add(double at, std::shared_ptr<TweenCore> t);
    bool Reversed(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    void DriveForward(double from, double to);
    void DriveBackward(double from, double to);
    void PassForward(double b);
    void RewindItems();

    std::vector<Item> items_;
    std::vector<double> breaks_;  // sorted times where items start or end
    double body_ = 0;
    double lastStart_ = 0;
    double local_ = 0;  // time within the current run last shown
    int shownLoop_ = 0;
};

}  // namespace Engine

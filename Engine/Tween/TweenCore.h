#pragma once
// The shared object behind a Tween handle: settings, play state and the
// timeline logic common to every kind of tween. Each kind (a value reached
// through a getter and a setter, a Transform property, a path, a punch, a
// shake, a sequence) derives from it and says how to read its start values
// and how to show the value at a given progress. Game code never touches
// this class directly; it goes through Tween, Sequence and the factories.
//
// Timeline of one tween: `delay` seconds of waiting, then `loops` runs of
// `duration` seconds each (endless when loops is -1). `position` is the time
// on that timeline; start values are read when the waiting is over, so a
// tween placed later in a sequence starts from wherever the earlier ones left
// its target.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "Engine/Tween/AnimationCurve.h"
#include "Engine/Tween/Ease.h"

namespace Engine {

class Object;

enum class LoopType : uint8_t {
    Restart,      // every run starts again from the start value
    Yoyo,         // every second run plays backwards
    Incremental,  // every run continues from where the previous one ended
};

class TweenCore {
public:
    // Timing is kept in double and compared with this slack, so eighteen
    // frames of 1/60 s end a 0.3 s tween on the eighteenth frame.
    static constexpr double kTimeEpsilon = 1e-6;

    virtual ~TweenCore() = default;

    // Settings.
    double delay = 0;
    double duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    std::unique_ptr<AnimationCurve> curve;  // replaces the ease when set
    bool unscaled = false;
    const void* target = nullptr;     // what Tweens::Kill and IsTweening match
    const Object* owner = nullptr;    // the object whose destruction ends the tween
    std::shared_ptr<bool> ownerLife;  // that object's life token
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // State.
    double position = 0;
    bool started = false;  // start values have been read
    bool paused = false;
    bool completed = false;
    bool killed = false;
    bool nested = false;  // driven by a sequence, not by the manager
    bool listed = false;  // on the manager's list
    bool finishing = false;  // inside CompleteNow: a callback asking again is ignored

    bool Alive() const { return !completed && !killed; }
    bool TargetGone() const { return ownerLife && !*ownerLife; }
    bool Endless() const { return loops < 0; }
    // One loop, as a sequence lays it out: the whole body of a sequence.
    virtual double LoopDuration() const { return duration; }
    double Span() const {
        return Endless() ? std::numeric_limits<double>::infinity() : delay + LoopDuration() * loops;
    }
    // The span with endless loops counted once (what a sequence reserves).
    double FiniteSpan() const { return delay + LoopDuration() * (loops < 1 ? 1 : loops); }
    bool Matches(const void* t) const { return t && (target == t || owner == t); }

    // Shows the tween at time `t` of its own timeline (callbacks fire on the
    // way). A tween whose target is gone is killed silently instead.
    virtual void Seek(double t);
    // Back to the start values, ready to play again; callbacks do not fire.
    virtual void Rewind();
    // One frame of a tween that the manager drives.
    void Advance(double dt);
    // Jumps to the end (of the current loop when endless) and fires OnComplete.
    void CompleteNow();
    // Stops for good; with `complete` it first jumps to the end.
    void KillNow(bool complete);
    // Stops without any callback: the target is gone.
    void KillSilently();
    // Kills this tween or the tweens inside it that match `t`; returns how many.
    virtual int KillMatching(const void* t, bool complete);
    virtual bool AnyMatching(const void* t) const { return Alive() && Matches(t); }

    // Called when the tween reaches its end: completed, OnComplete, OnKill.
    void Finish();
    static void Fire(std::function<void()>& callback);

    // A sequence marks its children ended (or killed) when it ends itself.
    virtual void EndChildren(bool killedToo) {}

protected:
    // Reads the start values (when the delay is over).
    virtual void Capture() {}
    // Shows the value for eased progress `eased` of run `loop` (0-based).
    virtual void Apply(float eased, int loop) = 0;

    float Eased(float progress) const;
    // Splits time `e` after the delay into run and time within the run.
    void LoopPoint(double e, double loopLength, int& loop, double& within) const;
};

}  // namespace Engine

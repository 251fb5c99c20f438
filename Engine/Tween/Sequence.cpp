/*
 * Forwards timeline building to the shared SequenceCore that Create makes and registers. A handle
 * without a core ignores these calls, and each one returns the handle, so a chain carries on even
 * when the core refuses an item.
 */
#include "Engine/Tween/Sequence.h"

#include "Engine/Tween/SequenceCore.h"
#include "Engine/Tween/Tweens.h"

namespace Engine {

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    Tweens::Register(core);
    Sequence s;
    s.core_ = std::move(core);
    return s;
}

// The unchecked cast relies on core_ holding a SequenceCore, which is what Create puts there.
SequenceCore* Sequence::seq() const { return static_cast<SequenceCore*>(core_.get()); }

Sequence& Sequence::Append(const Tween& tween) {
    if (core_) seq()->Append(tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (core_) seq()->Join(tween.core());
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    // The handle gives no sign of a refused tween; SequenceCore::CanTake decides, and a negative
    // time is moved to 0.
    if (core_) seq()->Insert(atTime, tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core_) seq()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (core_) seq()->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (core_) seq()->AppendCallback(std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    if (core_) seq()->InsertCallback(atTime, std::move(fn));
    return *this;
}

}  // namespace Engine

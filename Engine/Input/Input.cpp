/*
 * Turns queued device events into a state that holds still for one frame. BeginFrame clears the
 * last frame's edges, drops lifted touches, adds the backend's new events behind those left over,
 * and applies them in order until one is refused. Apply and ApplyTouch refuse an event when its
 * pointer, key, pad button or finger has already changed this frame; that event and all behind it
 * stay in queued_. The getters just read the result.
 */
#include "Engine/Input/Input.h"

#include <algorithm>

namespace Engine {

IInputBackend::~IInputBackend() {
    // Only the attached backend detaches, so destroying an old one leaves its replacement in
    // place.
    if (Input::backend() == this) Input::SetBackend(nullptr);
}

namespace {
bool InRange(int i, int n) { return i >= 0 && i < n; }
}  // namespace

bool Input::GetMouseButtonDown(int b) { return InRange(b, kMouseButtons) && buttons_[b].down; }
bool Input::GetMouseButtonUp(int b) { return InRange(b, kMouseButtons) && buttons_[b].up; }
bool Input::GetMouseButton(int b) { return InRange(b, kMouseButtons) && buttons_[b].held; }

Touch Input::GetTouch(int index) { return InRange(index, touchCount()) ? touches_[index] : Touch{}; }

bool Input::GetKeyDown(KeyCode k) { return InRange(static_cast<int>(k), kKeyCodeCount) && keys_[static_cast<int>(k)].down; }
bool Input::GetKeyUp(KeyCode k) { return InRange(static_cast<int>(k), kKeyCodeCount) && keys_[static_cast<int>(k)].up; }
bool Input::GetKey(KeyCode k) { return InRange(static_cast<int>(k), kKeyCodeCount) && keys_[static_cast<int>(k)].held; }

bool Input::GetPadButtonDown(PadButton b) {
    return InRange(static_cast<int>(b), kPadButtonCount) && pads_[static_cast<int>(b)].down;
}
bool Input::GetPadButtonUp(PadButton b) {
    return InRange(static_cast<int>(b), kPadButtonCount) && pads_[static_cast<int>(b)].up;
}
bool Input::GetPadButton(PadButton b) {
    return InRange(static_cast<int>(b), kPadButtonCount) && pads_[static_cast<int>(b)].held;
}

// Both events are queued together; the rule of one pointer change a frame is what puts the release
// a frame after the press.
void Input::InjectTap(Vector2 position) {
    InputEvent down = InputEvent::PointerDown(0, position);
    InputEvent up = InputEvent::PointerUp(0, position);
    down.synthetic = up.synthetic = true;
    queued_.push_back(down);
    queued_.push_back(up);
}

bool Input::anyKey() {
    auto held = [](const Switch& s) { return s.held; };
    return std::any_of(buttons_.begin(), buttons_.end(), held) || std::any_of(keys_.begin(), keys_.end(), held);
}

void Input::BeginFrame() {
    // held is left alone, as it lasts across frames while the edges last for one.
    for (Switch& s : buttons_) s.down = s.up = s.changed = false;
    for (Switch& s : keys_) s.down = s.up = s.changed = false;
    for (Switch& s : pads_) s.down = s.up = s.changed = false;
    pointerChanged_ = false;
    pointerUsed_ = false;

    // Lifted fingers were shown for one frame; the rest stand still until a
    // move says otherwise.
    size_t w = 0;
    // Packs the surviving touches to the front in their order. w never passes r, so no unread
    // touch is overwritten: with an ended touch in slot 0 and a live one in slot 1, the live one
    // moves to slot 0.
    for (size_t r = 0; r < touches_.size(); ++r) {
        Touch t = touches_[r];
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        touches_[w++] = t;
    }
    touches_.resize(w);
    touchChanged_.assign(w, false);

    if (backend_) backend_->TakeEvents(queued_);
    // Stopping at the first refusal keeps the order across devices. A press, release and move
    // queued together take three frames: the press, then the release, then the move.
    size_t applied = 0;
    while (applied < queued_.size() && Apply(queued_[applied])) ++applied;
    queued_.erase(queued_.begin(), queued_.begin() + static_cast<std::ptrdiff_t>(applied));

    anyKeyDown_ = std::any_of(buttons_.begin(), buttons_.end(), [](const Switch& s) { return s.down; }) ||
                  std::any_of(keys_.begin(), keys_.end(), [](const Switch& s) { return s.down; }) ||
                  std::any_of(pads_.begin(), pads_.end(), [](const Switch& s) { return s.down; });
}

bool Input::Apply(const InputEvent& e) {
    using T = InputEvent::Type;
    // Touch events count as pointer use too, as only keys and pad buttons are ruled out.
    const bool pointer = e.type != T::KeyDown && e.type != T::KeyUp && e.type != T::PadDown && e.type != T::PadUp;
    if (pointer && !e.synthetic) pointerUsed_ = true;
    switch (e.type) {
        case T::PointerDown:
        case T::PointerUp: {
            // True here means the event is dropped; returning false would leave it at the head of
            // the queue and block it for good.
            if (!InRange(e.button, kMouseButtons)) return true;
            // One pointer change a frame; what follows it waits.
            if (pointerChanged_) return false;
            Switch& s = buttons_[e.button];
            const bool down = e.type == T::PointerDown;
            mousePosition_ = e.position;
            if (s.held == down) return true;  // a repeat of what we know
            s.held = down;
            (down ? s.down : s.up) = true;
            pointerChanged_ = true;
            return true;
        }
        case T::PointerMove:
            if (pointerChanged_) return false;
            mousePosition_ = e.position;
            return true;
        case T::KeyDown:
        case T::KeyUp: {
            const int k = static_cast<int>(e.key);
            if (!InRange(k, kKeyCodeCount) || e.key == KeyCode::None) return true;
            // The limit is per key, so two different keys can change in the same frame, while a
            // quick press and release of one key spans two.
            return keys_[k].Take(e.type == T::KeyDown);
        }
        case T::PadDown:
        case T::PadUp: {
            if (!InRange(e.button, kPadButtonCount)) return true;
            return pads_[e.button].Take(e.type == T::PadDown);
        }
        default:
            return ApplyTouch(e);
    }
}

bool Input::ApplyTouch(const InputEvent& e) {
    using T = InputEvent::Type;
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
    const size_t i = static_cast<size_t>(it - touches_.begin());
    // A finger that began or ended this frame takes nothing more until the next. An unknown finger
    // has no flag to read, so the iterator is tested first.
    if (it != touches_.end() && touchChanged_[i]) return false;

    if (e.type == T::TouchBegan) {
        if (it != touches_.end()) {
            it->position = e.position;  // already down: nothing new
            return true;
        }
        touches_.push_back(Touch{e.fingerId, e.position, {}, TouchPhase::Began});
        // Marked as changed so that a move in the same batch waits, and this frame shows where the
        // finger landed.
        touchChanged_.push_back(true);
        return true;
    }
    if (it == touches_.end()) return true;  // a finger we never saw go down
    if (e.type == T::TouchMoved) {
        // Moves within a frame add up: from x 10 to 13 and then 18 gives a delta of 8. An event
        // that leaves the total at zero does not set the phase.
        it->deltaPosition += e.position - it->position;
        it->position = e.position;
        if (!(it->deltaPosition == Vector2{})) it->phase = TouchPhase::Moved;
        return true;
    }
    it->deltaPosition += e.position - it->position;
    it->position = e.position;
    it->phase = e.type == T::TouchEnded ? TouchPhase::Ended : TouchPhase::Canceled;
    // The same fingerId may touch down again in this batch; the mark holds that back until
    // BeginFrame has removed the ended touch.
    touchChanged_[i] = true;
    return true;
}

// The queue goes too, or a tap injected earlier would surface after the reset. The backend is only
// let go, not destroyed.
void Input::Reset() {
    backend_ = nullptr;
    queued_.clear();
    buttons_ = {};
    keys_ = {};
    pads_ = {};
    pointerUsed_ = false;
    mousePosition_ = {};
    pointerChanged_ = false;
    anyKeyDown_ = false;
    touches_.clear();
    touchChanged_.clear();
}

}  // namespace Engine

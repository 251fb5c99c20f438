#include "Echo.h"

#include "Biquad.h"

namespace SoundGen {

Echo::Echo(double seconds, double feedback, double toneHz) : seconds_(seconds), feedback_(feedback), toneHz_(toneHz) {}

Stereo Echo::Process(const Stereo& in) const {
    size_t n = in.Size();
    size_t delay = Dsp::Samples(seconds_);
    Stereo out;
    out.Resize(n);
    Biquad toneLeft = Biquad::LowPass(toneHz_, 0.7);
    Biquad toneRight = Biquad::LowPass(toneHz_, 0.7);
    for (size_t i = delay; i < n; ++i) {
        double mid = 0.5 * (in.left[i - delay] + in.right[i - delay]);
        // Left hears the dry signal first; right hears the left repeat one delay later.
        out.left[i] = static_cast<float>(toneLeft.Process(mid + feedback_ * out.right[i - delay]));
        out.right[i] = static_cast<float>(toneRight.Process(feedback_ * out.left[i - delay]));
    }
    return out;
}

}  // namespace SoundGen

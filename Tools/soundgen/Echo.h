#pragma once
// A ping-pong echo: each repeat jumps to the other side and loses some highs.
#include "Dsp.h"

namespace SoundGen {

class Echo {
public:
    Echo(double seconds, double feedback, double toneHz);
    Stereo Process(const Stereo& in) const;

private:
    double seconds_;
    double feedback_;
    double toneHz_;
};

}  // namespace SoundGen

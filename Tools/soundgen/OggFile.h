#pragma once
// Writing clips as OGG Vorbis, and reading them back to check what the game
// will actually hear after the lossy encoding.
#include <map>
#include <string>

#include "Dsp.h"

namespace SoundGen {

struct DecodedClip {
    int channels = 0;
    int rate = 0;
    Stereo samples;  // a mono file has the same data on both sides
};

namespace OggFile {

// `quality` is the encoder's variable-bit-rate quality in [-0.1, 1]. The stream
// serial number is fixed so the same samples always give the same bytes.
void Write(const std::string& path, const Stereo& samples, int channels, float quality,
           const std::map<std::string, std::string>& tags);
DecodedClip Read(const std::string& path);

}  // namespace OggFile
}  // namespace SoundGen

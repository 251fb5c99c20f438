// commute-soundgen: renders every sound effect and music loop of the game into
// ASSETS_DIR/Sounds and ASSETS_DIR/Music as OGG Vorbis, reads each file back
// and prints what the game will hear (length, peak, loudness, loop seam).
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>
#include <string>

#include "Effects.h"
#include "Loudness.h"
#include "Mastering.h"
#include "Music.h"
#include "OggFile.h"

using namespace SoundGen;
namespace fs = std::filesystem;

namespace {

constexpr float kQuality = 0.4f;

// Encodes, decodes and, if the encoder's overshoot pushed a peak over the file
// ceiling, turns the clip down by that much and encodes again.
DecodedClip WriteChecked(const fs::path& path, Stereo samples, int channels, const std::map<std::string, std::string>& tags) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        OggFile::Write(path.string(), samples, channels, kQuality, tags);
        DecodedClip decoded = OggFile::Read(path.string());
        if (decoded.samples.Size() != samples.Size())
            throw std::runtime_error(path.string() + " decodes to a different length than was encoded");
        double peak = Dsp::Peak(decoded.samples);
        if (Dsp::GainToDb(peak) <= Mastering::kFileCeilingDb) return decoded;
        Dsp::Scale(samples, Dsp::DbToGain(Mastering::kFileCeilingDb - 0.15) / peak);
    }
    throw std::runtime_error(path.string() + " keeps peaking over the ceiling after encoding");
}

void Report(const fs::path& path, const DecodedClip& clip, double loudness) {
    const Stereo& s = clip.samples;
    size_t n = s.Size();
    double seam = std::max(std::fabs(s.left[n - 1] - s.left[0]), std::fabs(s.right[n - 1] - s.right[0]));
    std::printf("%-28s %dch %7.3f s  peak %6.2f dBFS  %6.1f LUFS  first %+.4f last %+.4f seam %.4f  %6.1f kB\n",
                path.filename().string().c_str(), clip.channels, static_cast<double>(n) / kSampleRate,
                Dsp::GainToDb(Dsp::Peak(s)), loudness, s.left[0], s.left[n - 1], seam,
                static_cast<double>(fs::file_size(path)) / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) == "--help") {
        std::fprintf(stderr, "usage: %s ASSETS_DIR [NAME...]\n  writes ASSETS_DIR/Sounds/*.ogg and ASSETS_DIR/Music/*.ogg;\n"
                             "  with names, only those clips are rendered\n", argv[0]);
        return argc < 2 ? 2 : 0;
    }
    fs::path root = argv[1];
    std::set<std::string> only(argv + 2, argv + argc);
    auto wanted = [&](const std::string& name) { return only.empty() || only.count(name) > 0; };
    try {
        fs::create_directories(root / "Sounds");
        fs::create_directories(root / "Music");
        for (EffectClip& effect : AllEffects()) {
            if (!wanted(effect.name)) continue;
            Stereo mono;
            mono.left = Mastering::Effect(std::move(effect.samples), effect.loudness);
            mono.right = mono.left;
            fs::path path = root / "Sounds" / (effect.name + ".ogg");
            DecodedClip decoded = WriteChecked(path, mono, 1, {{"TITLE", effect.name}});
            Report(path, decoded, Loudness::MomentaryMax(decoded.samples.left));
        }
        for (const MusicTrack& track : AllMusic(wanted)) {
            Stereo loop = Mastering::Music(track.loop, track.loudness);
            fs::path path = root / "Music" / (track.name + ".ogg");
            // Players that understand loop tags can repeat the whole file without a gap.
            DecodedClip decoded = WriteChecked(path, loop, 2,
                                               {{"TITLE", track.name}, {"LOOPSTART", "0"}, {"LOOPLENGTH", std::to_string(loop.Size())}});
            Report(path, decoded, Loudness::Integrated(decoded.samples));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "commute-soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}

/*
 * Builds clips, either from a name and length alone or by reading a sound file for its duration,
 * rate and channel count. Load pulls the whole file into memory, tries the Ogg parser and then the
 * WAV one, and lets the bytes go afterwards; no samples are decoded. Both parsers return false for
 * content they do not accept, and Load throws when neither does.
 */
#include "Engine/Audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "Engine/Platform/Resources.h"

namespace Engine {

namespace {

// The top byte is widened before the shift, since 0x80 or more shifted by 24 would not fit an int.
uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint64_t U64(const unsigned char* p) { return U32(p) | (uint64_t(U32(p + 4)) << 32); }

std::vector<unsigned char> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ResourceError(file.string() + ": sound file not found");
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Length of an Ogg Vorbis stream: the sample rate from the identification
// header and the sample count from the granule position of the last page.
bool ReadOgg(const std::vector<unsigned char>& d, double& length, int& rate, int& channels) {
    // 58 bytes make the smallest first page: 27 of header, one segment entry and the 30-byte
    // identification packet.
    if (d.size() < 58 || std::memcmp(d.data(), "OggS", 4) != 0) return false;
    size_t segments = d[26];
    size_t packet = 27 + segments;
    if (d.size() < packet + 16 || d[packet] != 1 || std::memcmp(d.data() + packet + 1, "vorbis", 6) != 0) return false;
    channels = d[packet + 11];
    rate = static_cast<int>(U32(d.data() + packet + 12));
    if (rate <= 0 || channels <= 0) return false;
    // Searches backwards so the first hit is the last page; starting 27 bytes from the end leaves
    // room for a full page header.
    for (size_t i = d.size() - 27; i > 0; --i) {
        if (d[i] == 'O' && std::memcmp(d.data() + i, "OggS", 4) == 0) {
            uint64_t granule = U64(d.data() + i + 6);
            if (granule == ~uint64_t(0)) continue;  // a page where no packet ends
            length = static_cast<double>(granule) / rate;
            return true;
        }
    }
    return false;
}

bool ReadWav(const std::vector<unsigned char>& d, double& length, int& rate, int& channels) {
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0) return false;
    int blockAlign = 0;
    for (size_t at = 12; at + 8 <= d.size();) {
        uint32_t size = U32(d.data() + at + 4);
        const unsigned char* body = d.data() + at + 8;
        if (std::memcmp(d.data() + at, "fmt ", 4) == 0 && at + 8 + 16 <= d.size()) {
            channels = U16(body + 2);
            rate = static_cast<int>(U32(body + 4));
            blockAlign = U16(body + 12);
        } else if (std::memcmp(d.data() + at, "data", 4) == 0) {
            // The format chunk has to come before the data chunk, otherwise the block size is
            // still zero here and the file is refused.
            if (rate <= 0 || blockAlign <= 0) return false;
            // A declared size beyond the end of the file is cut to the bytes present. 176400 bytes
            // in blocks of 4 at 44100 per second last 1 second.
            uint64_t bytes = std::min<uint64_t>(size, d.size() - (at + 8));
            length = static_cast<double>(bytes / blockAlign) / rate;
            return true;
        }
        // Chunks are padded to even length: a body of 5 bytes advances 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return false;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, double length) {
    auto c = std::shared_ptr<AudioClip>(new AudioClip());
    c->name_ = std::move(name);
    c->length_ = length;
    return c;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    auto data = ReadAll(file);
    auto c = std::shared_ptr<AudioClip>(new AudioClip());
    c->name_ = file.stem().string();
    c->file_ = file;
    if (!ReadOgg(data, c->length_, c->frequency_, c->channels_) &&
        !ReadWav(data, c->length_, c->frequency_, c->channels_))
        throw ResourceError(file.string() + ": expected an Ogg Vorbis or WAV sound");
    return c;
}

}  // namespace Engine

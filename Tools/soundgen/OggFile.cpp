/*
 * Encodes stereo float samples to OGG Vorbis and decodes such files back to floats. Write sends
 * the three header packets first, then feeds the encoder in chunks and moves finished packets
 * through an Ogg stream into pages on disk. Read lets vorbisfile do the unpacking and gathers the
 * result into a clip. Setup failures, files that cannot be opened and damaged streams are reported
 * as std::runtime_error.
 */
#include "OggFile.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <stdexcept>

namespace SoundGen::OggFile {

namespace {

// Owns a C file handle and closes it on destruction, also when an exception passes through.
// Copying is disabled because two owners would close the same handle twice.
class File {
public:
    File(const std::string& path, const char* mode) : f_(std::fopen(path.c_str(), mode)) {
        if (!f_) throw std::runtime_error("cannot open " + path);
    }
    ~File() {
        if (f_) std::fclose(f_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    void Put(const ogg_page& page) {
        std::fwrite(page.header, 1, page.header_len, f_);
        std::fwrite(page.body, 1, page.body_len, f_);
    }
    FILE* Get() { return f_; }
    // Gives up ownership: the destructor then finds null and leaves the handle to whoever took it.
    FILE* Release() {
        FILE* f = f_;
        f_ = nullptr;
        return f;
    }

private:
    FILE* f_;
};

}  // namespace

void Write(const std::string& path, const Stereo& samples, int channels, float quality,
           const std::map<std::string, std::string>& tags) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, kSampleRate, quality) != 0)
        throw std::runtime_error("the Vorbis encoder refused its settings for " + path);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    for (const auto& [key, value] : tags) vorbis_comment_add_tag(&comment, key.c_str(), value.c_str());

    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x436f6d6d);

    File out(path, "wb");
    ogg_packet header, headerComment, headerCode;
    // A decoder needs these three packets, in this order, before any audio.
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // The audio must start on a fresh page, as every player expects.
    while (ogg_stream_flush(&stream, &page)) out.Put(page);

    // Moves everything the encoder has ready into the file: blocks become packets, packets become
    // pages. Called after each chunk and once more at the end; a partly filled page waits in the
    // stream until later packets complete it or the final flush writes it.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) out.Put(page);
            }
        }
    };

    const size_t chunk = 4096;
    for (size_t at = 0; at < samples.Size(); at += chunk) {
        size_t n = std::min(chunk, samples.Size() - at);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        for (size_t i = 0; i < n; ++i) {
            buffer[0][i] = samples.left[at + i];
            // With one channel only the left side is encoded.
            if (channels == 2) buffer[1][i] = samples.right[at + i];
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        drain();
    }
    // A count of zero tells the encoder that the input has ended. Without it the last samples
    // would stay buffered and the stream would lack its end mark.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page)) out.Put(page);

    // The block and analysis state go before the info they were set up from.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
}

DecodedClip Read(const std::string& path) {
    File in(path, "rb");
    OggVorbis_File vf;
    if (ov_open_callbacks(in.Get(), &vf, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0)
        throw std::runtime_error(path + " is not an OGG Vorbis file");
    in.Release();  // the decoder owns and closes it now
    vorbis_info* info = ov_info(&vf, -1);
    DecodedClip clip;
    clip.channels = info->channels;
    clip.rate = static_cast<int>(info->rate);
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Returns the samples per channel, zero at the end, or a negative code on an error. One
        // call may deliver fewer than asked for, hence the loop.
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&vf);
            throw std::runtime_error(path + " has a damaged stream");
        }
        if (n == 0) break;
        for (long i = 0; i < n; ++i) {
            clip.samples.left.push_back(pcm[0][i]);
            // Mono is copied to both sides; of more than two channels only the first two are kept.
            clip.samples.right.push_back(pcm[clip.channels > 1 ? 1 : 0][i]);
        }
    }
    ov_clear(&vf);
    return clip;
}

}  // namespace SoundGen::OggFile

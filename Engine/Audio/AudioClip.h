#pragma once
// A sound: its name (the file name without extension), its length and, once
// a backend has loaded it, the backend's decoded data. Clips are shared and
// compared by identity: two clips loaded from two files are two clips even
// when their names are equal.
#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class AudioClip {
public:
    // A clip with no file: the null backend plays it for `length` seconds.
    static std::shared_ptr<AudioClip> Create(std::string name, double length);
    // Reads the length from the file's header (Ogg Vorbis or WAV). Throws
    // ResourceError naming the file when it is not one of those.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);

    const std::string& name() const { return name_; }
    double length() const { return length_; }
    const std::filesystem::path& file() const { return file_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Long clips (music) are streamed from the file rather than decoded whole.
    bool streamed() const { return streamed_; }
    void SetStreamed(bool s) { streamed_ = s; }

    // Whatever the backend keeps for this clip (decoded samples, a stream).
    std::shared_ptr<void> backendData;

private:
    AudioClip() = default;
    std::string name_;
    std::filesystem::path file_;
    double length_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    bool streamed_ = false;
};

}  // namespace Engine

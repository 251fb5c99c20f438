#pragma once
// A piece of content (a level file, a model table) that cannot be used. The
// message names the file, the JSON path inside it and what was expected
// there, ready to be shown as it is.
#include <stdexcept>
#include <string>

class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, const std::string& jsonPath, const std::string& expected)
        : std::runtime_error(file + ": " + jsonPath + ": " + expected), file_(file), path_(jsonPath) {}
    const std::string& file() const { return file_; }
    const std::string& jsonPath() const { return path_; }

private:
    std::string file_;
    std::string path_;
};

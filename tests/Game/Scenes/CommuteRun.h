#pragma once
// Runs the built game program headless, as QA does, with its own save folder,
// and keeps its exit code, standard output and standard error.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace TestSupport {

inline std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct CommuteRun {
    int exit = -1;
    std::string out;
    std::string err;
};

// `work` holds the save folder and the captured output; it must exist.
inline CommuteRun RunCommute(const std::filesystem::path& work, const std::string& args) {
    const std::string cmd = std::string(COMMUTE_BINARY_DIR) + "/commute --headless --save-dir " +
                            (work / "save").string() + " " + args + " >" + (work / "out").string() + " 2>" +
                            (work / "err").string();
    CommuteRun r;
    const int status = std::system(cmd.c_str());
    r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Slurp(work / "out");
    r.err = Slurp(work / "err");
    return r;
}

}  // namespace TestSupport

// commute-icon SIZE FILE: writes the game's icon, SIZE pixels square, as PNG
// (the build makes the icons the desktop shows from it).
#include <cstdlib>
#include <iostream>
#include <string>

#include "Game/App/AppIcon.h"

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 1024) {
        std::cerr << "usage: commute-icon SIZE FILE (SIZE from 16 to 1024)\n";
        return 2;
    }
    std::string error;
    if (!Commute::AppIcon::Paint(size).WritePng(argv[2], &error)) {
        std::cerr << "commute-icon: " << error << "\n";
        return 1;
    }
    return 0;
}

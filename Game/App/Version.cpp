#include "Game/App/Version.h"

namespace Commute {
const char* VersionString() { return "0.1"; }
}  // namespace Commute

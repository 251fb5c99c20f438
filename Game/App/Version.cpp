/*
 * Returns the version strings that the build supplies as macros.
 */
#include "Game/App/Version.h"

#include "CommuteVersion.h"

namespace Commute {
const char* VersionString() { return COMMUTE_VERSION; }
const char* BuildDescription() { return COMMUTE_GIT_DESCRIBE; }
}  // namespace Commute

/*
 * Commit has nothing to do here and returns at once.
 */
#include "Engine/Platform/SaveSync.h"

namespace Engine::SaveSync {

void Commit() {}

}  // namespace Engine::SaveSync

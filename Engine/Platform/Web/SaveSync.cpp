#include "Engine/Platform/SaveSync.h"

#include <emscripten.h>

namespace Engine::SaveSync {

void Commit() {
    // web/storage.js copies the save folder into IndexedDB, one copy at a
    // time, and reports to the page when the last save is in.
    EM_ASM({ Module.commuteStorage.commit(); });
}

}  // namespace Engine::SaveSync

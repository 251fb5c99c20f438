// The saved-progress file, as the store reads it on every start.
#include "Engine/Prefs/PrefsStore.h"
#include "fuzz/FuzzTarget.h"

COMMUTE_FUZZ_TARGET({
    std::map<std::string, int32_t, std::less<>> values;
    std::string reason;
    std::vector<std::string> bad;
    Engine::PrefsStore::Parse(text, values, reason, &bad);
})

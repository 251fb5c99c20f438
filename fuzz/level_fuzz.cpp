// Level files: everything --level and the catalogue read.
#include "fuzz/FuzzTarget.h"
#include "Game/Scripts/Levels/LevelFile.h"

COMMUTE_FUZZ_TARGET(try { LevelFile::Parse(text, "fuzz.json"); } catch (const ContentError&) {})

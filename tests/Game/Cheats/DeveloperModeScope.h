#pragma once
// Developer mode on (or off) for one test, as it was afterwards.
#include "Game/Scripts/Cheats/DeveloperMode.h"

namespace TestSupport {

struct DeveloperModeScope {
    explicit DeveloperModeScope(bool on) : before(DeveloperMode::IsOn()) { DeveloperMode::Set(on); }
    ~DeveloperModeScope() { DeveloperMode::Set(before); }
    bool before;
};

}  // namespace TestSupport

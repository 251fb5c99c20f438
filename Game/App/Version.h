#pragma once
namespace Commute {
// Shown in the window title and the cheat menu.
const char* VersionString();
}  // namespace Commute

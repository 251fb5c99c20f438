#pragma once
// The names the game goes by on the player's machine. The save folder is made
// of them (Engine::Prefs::DefaultDirectory): a change moves the folder, and
// the players' saved progress stays behind in the old one.
namespace Commute {

inline constexpr const char* kOrganisation = "Commute";
inline constexpr const char* kAppName = "Commute";

}  // namespace Commute

#pragma once
namespace Commute {
// The release ("0.1"), printed by --version.
const char* VersionString();
// `git describe` of the checkout the program was built from ("unknown" when
// it was built from a plain copy of the source).
const char* BuildDescription();
}  // namespace Commute

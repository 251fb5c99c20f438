/*
 * Keeps one process-wide copy of the launch options: defaults until SetCurrent overwrites it, read
 * by reference through Current.
 */
#include "Game/App/LaunchOptions.h"

namespace Commute {

namespace {
LaunchOptions& CurrentOptions() {
    static LaunchOptions options;
    return options;
}
}  // namespace

const LaunchOptions& LaunchOptions::Current() { return CurrentOptions(); }
void LaunchOptions::SetCurrent(const LaunchOptions& options) { CurrentOptions() = options; }

}  // namespace Commute

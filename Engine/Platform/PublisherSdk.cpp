/*
 * Holds the one installed service in a static made on first use. Install destroys the previous
 * one, so a reference from Current must not be kept across it.
 */
#include "Engine/Platform/PublisherSdk.h"

#include "Engine/Platform/LocalPublisherSdk.h"

namespace Engine {

namespace {
std::unique_ptr<PublisherSdk>& Slot() {
    static std::unique_ptr<PublisherSdk> sdk = std::make_unique<LocalPublisherSdk>();
    return sdk;
}
}  // namespace

PublisherSdk& PublisherSdk::Current() { return *Slot(); }

void PublisherSdk::Install(std::unique_ptr<PublisherSdk> sdk) {
    Slot() = sdk ? std::move(sdk) : std::make_unique<LocalPublisherSdk>();
}

}  // namespace Engine

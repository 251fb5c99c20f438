/*
 * Owns the process's single vibrator service, creating the desktop one when Service is first
 * called unless another choice was made before.
 */
#include "Engine/Platform/Vibrator.h"

#include "Engine/Platform/DesktopVibrator.h"

namespace Engine {

namespace {
struct Holder {
    std::unique_ptr<VibratorBridge> service;
    // Separates "nothing chosen yet" from "chosen to be null"; without it, Service would bring a
    // desktop vibrator back after RemoveService.
    bool chosen = false;
};
Holder& Get() {
    static Holder h;
    return h;
}
}  // namespace

VibratorBridge* Vibrator::Service() {
    Holder& h = Get();
    if (!h.chosen) {
        h.service = std::make_unique<DesktopVibrator>();
        h.chosen = true;
    }
    return h.service.get();
}

void Vibrator::SetService(std::unique_ptr<VibratorBridge> service) {
    Get().service = std::move(service);
    Get().chosen = true;
}

void Vibrator::RemoveService() { SetService(nullptr); }

void Vibrator::Update() {
    if (Get().service) Get().service->Update();
}

}  // namespace Engine

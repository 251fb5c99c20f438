// Cost of the screen widgets per frame: laying out and describing a full
// interface for the renderer, finding the widget under the pointer, and the
// event system's frame when the pointer rests.
#include <benchmark/benchmark.h>

#include "Engine/Platform/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiDrawList.h"
#include "Engine/UI/UiEventSystem.h"
#include "Engine/UI/UiHitTest.h"
#include "Engine/UI/UiSystem.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// Eight screens of a header, a row of six buttons with icons and captions
// in a layout group, and a few labels: 264 widgets, about the game's size.
struct Interface {
    Interface() {
        Screen::SetSize(540, 960);
        GameObject* root = scene.CreateGameObject("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        for (int s = 0; s < 8; ++s) {
            GameObject* screen = Add("Screen" + std::to_string(s), root, {1080, 1920});
            screen->AddComponent<CanvasGroup>()->alpha = 0.9f;
            screen->AddComponent<Image>()->color = Color(1, 1, 1, 0.2f);
            GameObject* header = Add("Header", screen, {1000, 200});
            header->AddComponent<Image>()->cornerRadius = 40;
            GameObject* row = Add("Row", screen, {1000, 220});
            auto* layout = row->AddComponent<HorizontalLayoutGroup>();
            layout->spacing = 12;
            layout->childAlignment = TextAnchor::MiddleCenter;
            for (int b = 0; b < 6; ++b) {
                GameObject* button = Add("Button", row, {150, 200});
                button->AddComponent<Image>()->cornerRadius = 30;
                Add("Icon", button, {100, 100})->AddComponent<Image>()->sprite = "UI/Coin";
                auto* caption = Add("Caption", button, {150, 50})->AddComponent<Text>();
                caption->text = "x3";
            }
            for (int l = 0; l < 4; ++l) Add("Label", screen, {600, 80})->AddComponent<Text>()->text = "Level 12";
        }
    }
    GameObject* Add(const std::string& name, GameObject* parent, Vector2 size) {
        GameObject* g = scene.CreateGameObject(name, &parent->transform());
        g->AddComponent<RectTransform>()->SetSizeDelta(size);
        return g;
    }
    Scene scene;
};

void BM_BuildDrawList(benchmark::State& state) {
    Interface ui;
    UiDrawList list;
    for (auto _ : state) {
        UiSystem::BuildDrawList(ui.scene, list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["primitives"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_BuildDrawList);

void BM_Raycast(benchmark::State& state) {
    Interface ui;
    for (auto _ : state) benchmark::DoNotOptimize(UiHitTest::Raycast(ui.scene, {270, 480}));
}
BENCHMARK(BM_Raycast);

void BM_EventSystemRestingPointer(benchmark::State& state) {
    Interface ui;
    UiEventSystem events;
    PointerSample still{{270, 480}};
    events.Process(ui.scene, still);
    for (auto _ : state) events.Process(ui.scene, still);
}
BENCHMARK(BM_EventSystemRestingPointer);

}  // namespace

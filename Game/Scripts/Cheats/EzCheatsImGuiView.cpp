/*
 * Draws the open cheat menu with Dear ImGui widgets and writes the user's input back into the
 * controls. Draw lays a window over the menu's tab area, then draws the static tabs, the selector
 * row and the active tab. DrawControl and DrawChildren call each other to walk the tree, the
 * second sharing out the width of a row. Draw must be called inside an ImGui frame.
 */
#include "Game/Scripts/Cheats/EzCheatsImGuiView.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <string>

#include "Engine/Platform/Screen.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Scripts/Cheats/EzCheats.h"

namespace {

using Kind = EzCheatsControl::Kind;

ImVec4 Vec(Engine::Color c) { return {c.r, c.g, c.b, c.a}; }

// The game's look: dark-blue ink on the white panel, soft blue controls.
void Style() {
    ImGuiStyle& s = ImGui::GetStyle();
    s.WindowPadding = {0, 0};
    s.FramePadding = {10, 7};
    s.ItemSpacing = {8, 9};
    s.ItemInnerSpacing = {8, 6};
    s.FrameRounding = 10;
    s.GrabRounding = 8;
    s.PopupRounding = 10;
    s.ScrollbarRounding = 8;
    s.FrameBorderSize = 0;
    s.PopupBorderSize = 1;
    ImVec4* c = s.Colors;
    const ImVec4 ink = Vec(Engine::Color::Hex(0x3b4266));
    c[ImGuiCol_Text] = ink;
    c[ImGuiCol_TextDisabled] = Vec(Engine::Color::Hex(0x8a90ad));
    c[ImGuiCol_PopupBg] = Vec(Engine::Color::Hex(0xffffff));
    c[ImGuiCol_Border] = Vec(Engine::Color::Hex(0xd5dcef));
    c[ImGuiCol_FrameBg] = Vec(Engine::Color::Hex(0xeef2fb));
    c[ImGuiCol_FrameBgHovered] = Vec(Engine::Color::Hex(0xe2e9f8));
    c[ImGuiCol_FrameBgActive] = Vec(Engine::Color::Hex(0xd5dff5));
    c[ImGuiCol_Button] = Vec(Engine::Color::Hex(0xdbe7ff));
    c[ImGuiCol_ButtonHovered] = Vec(Engine::Color::Hex(0xc8daff));
    c[ImGuiCol_ButtonActive] = Vec(Engine::Color::Hex(0xb3ccff));
    c[ImGuiCol_Header] = Vec(Engine::Color::Hex(0xdbe7ff));
    c[ImGuiCol_HeaderHovered] = Vec(Engine::Color::Hex(0xc8daff));
    c[ImGuiCol_HeaderActive] = Vec(Engine::Color::Hex(0xb3ccff));
    c[ImGuiCol_CheckMark] = Vec(Engine::Color::Hex(0x37a856));
    c[ImGuiCol_SliderGrab] = Vec(Engine::Color::Hex(0x4a90e2));
    c[ImGuiCol_SliderGrabActive] = Vec(Engine::Color::Hex(0x2f78c8));
    c[ImGuiCol_ScrollbarBg] = Vec(Engine::Color::Hex(0xffffff, 0));
    c[ImGuiCol_ScrollbarGrab] = Vec(Engine::Color::Hex(0xc5cce0));
}

float NaturalWidth(const EzCheatsControl& c) {
    const ImGuiStyle& s = ImGui::GetStyle();
    const float text = ImGui::CalcTextSize(c.text.c_str()).x;
    switch (c.kind()) {
        // A caption 40 pixels wide gives 40 + 2 * 10 = 60 with the padding set in Style.
        case Kind::Button: return text + s.FramePadding.x * 2;
        case Kind::Toggle: return ImGui::GetFrameHeight() + s.ItemInnerSpacing.x + text;
        case Kind::Label: return text;
        default: return 0;  // stretches
    }
}

bool Stretches(const EzCheatsControl& c) {
    return c.kind() == Kind::Dropdown || c.kind() == Kind::InputField || c.kind() == Kind::Slider;
}

void DrawControl(const std::shared_ptr<EzCheatsControl>& control, float width);

void DrawChildren(const EzCheatsControl& group) {
    // A copy: a click may change what the menu holds.
    const std::vector<std::shared_ptr<EzCheatsControl>> children = group.children();
    if (group.kind() != Kind::XLayout) {
        for (const auto& c : children) DrawControl(c, ImGui::GetContentRegionAvail().x);
        return;
    }
    // The unsigned size() - 1 below would wrap round to a huge number on an empty row.
    if (children.empty()) return;
    // A row: buttons alone share the width evenly; otherwise the drop-downs,
    // fields and sliders take what the others leave.
    const float avail = ImGui::GetContentRegionAvail().x;
    const float gaps = group.spacing * static_cast<float>(children.size() - 1);
    const bool allButtons = std::all_of(children.begin(), children.end(),
                                        [](const auto& c) { return c->kind() == Kind::Button; });
    float fixed = 0;
    int stretching = 0;
    for (const auto& c : children) {
        if (Stretches(*c)) ++stretching;
        else fixed += NaturalWidth(*c);
    }
    // With 400 pixels available, spacing 6, a 50 pixel label, a 60 pixel button and one drop-down,
    // the share is 400 - 12 - 110 = 278. It does not go below 60, so a crowded row can run past
    // the right edge instead of squeezing a field to nothing.
    const float share = stretching > 0 ? std::max(60.0f, (avail - gaps - fixed) / static_cast<float>(stretching)) : 0;
    for (size_t i = 0; i < children.size(); ++i) {
        if (i > 0) ImGui::SameLine(0, group.spacing);
        const auto& c = children[i];
        float w = Stretches(*c) ? share : NaturalWidth(*c);
        // Three buttons in 400 pixels with spacing 6 get (400 - 12) / 3, about 129 each, whatever
        // their captions.
        if (allButtons) w = (avail - gaps) / static_cast<float>(children.size());
        DrawControl(c, w);
    }
}

void DrawControl(const std::shared_ptr<EzCheatsControl>& control, float width) {
    EzCheatsControl& c = *control;
    // The address keeps widget ids distinct: labels such as ##slider repeat, and captions may too.
    // It holds from frame to frame because the menu keeps its controls.
    ImGui::PushID(&c);
    switch (c.kind()) {
        case Kind::YLayout:
        case Kind::XLayout:
            // The group makes the whole subtree count as one item, so SameLine can put the next
            // control beside it.
            ImGui::BeginGroup();
            DrawChildren(c);
            ImGui::EndGroup();
            break;
        case Kind::Label:
            // The text goes through %s because TextColored takes a format, and a percent sign in
            // the text would otherwise be read as part of one.
            if (c.color) ImGui::TextColored(Vec(*c.color), "%s", c.text.c_str());
            else ImGui::TextUnformatted(c.text.c_str());
            break;
        case Kind::Button: {
            if (c.color) ImGui::PushStyleColor(ImGuiCol_Button, Vec(*c.color));
            const bool clicked = ImGui::Button(c.text.c_str(), {width, 0});
            // Popped before Click, whose handler could change the colour and leave the push and
            // pop unmatched.
            if (c.color) ImGui::PopStyleColor();
            if (clicked) c.Click();
            break;
        }
        case Kind::Toggle: {
            // A copy, since SetIsOn ignores a state equal to the stored one; a checkbox writing
            // straight into the control would silence the listeners.
            bool on = c.isOn();
            if (ImGui::Checkbox(c.text.c_str(), &on)) c.SetIsOn(on);
            break;
        }
        case Kind::Slider: {
            float v = c.value();
            ImGui::SetNextItemWidth(width);
            // A number typed into the slider may lie outside the range; SetValue clamps it.
            if (ImGui::SliderFloat("##slider", &v, c.minValue, c.maxValue)) c.SetValue(v);
            break;
        }
        case Kind::Dropdown: {
            ImGui::SetNextItemWidth(width);
            const std::string shown = c.selectedText();
            if (ImGui::BeginCombo("##choice", shown.c_str())) {
                for (size_t i = 0; i < c.options.size(); ++i) {
                    const bool chosen = static_cast<int>(i) == c.selected();
                    // Options with the same text would otherwise share one id.
                    ImGui::PushID(static_cast<int>(i));
                    if (ImGui::Selectable(c.options[i].c_str(), chosen)) c.Select(static_cast<int>(i));
                    ImGui::PopID();
                    if (chosen) ImGui::SetItemDefaultFocus();
                }
                ImGui::EndCombo();
            }
            break;
        }
        case Kind::InputField: {
            std::string text = c.fieldText();
            ImGui::SetNextItemWidth(width);
            if (ImGui::InputText("##field", &text)) c.SetText(text);
            break;
        }
    }
    ImGui::PopID();
}

void DrawSelectors(const EzCheats& cheats) {
    const auto& tabs = cheats.Tabs();
    const float avail = ImGui::GetContentRegionAvail().x;
    // Two tabs in 400 pixels get (400 - 8) / 2 = 196 each. Draw calls this only with more than one
    // tab, so the count is not zero.
    const float w = (avail - 8 * static_cast<float>(tabs.size() - 1)) / static_cast<float>(tabs.size());
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (i > 0) ImGui::SameLine(0, 8);
        const auto selector = tabs[i].selector;
        ImGui::PushID(selector.get());
        ImGui::PushStyleColor(ImGuiCol_Button, Vec(selector->bg()));
        ImGui::PushStyleColor(ImGuiCol_Text, selector->isActive() ? ImVec4(1, 1, 1, 1) : Vec(Engine::Color::Hex(0x3b4266)));
        const bool clicked = ImGui::Button(selector->text().c_str(), {w, 0});
        ImGui::PopStyleColor(2);
        ImGui::PopID();
        // Raised after the pops, so the handler runs with the style and id stacks restored.
        if (clicked && selector->OnClick.HasListeners()) selector->OnClick.Raise();
    }
}

}  // namespace

void EzCheatsImGuiView::Draw() {
    // Once for each widget context (a new window makes a new one).
    static ImGuiContext* styled = nullptr;
    if (styled != ImGui::GetCurrentContext()) {
        Style();
        styled = ImGui::GetCurrentContext();
    }
    EzCheats* cheats = EzCheats::Instance.Get();
    if (!cheats || !cheats->IsOpen()) return;
    Engine::UI::RectTransform* area = cheats->_tabsContainer.Get();
    if (!area) return;
    // The panel's body, from game pixels to window pixels.
    const Engine::UI::Rect r = area->windowRect();
    const Engine::Vector2Int origin = Engine::Screen::areaOrigin();
    // Set on each draw, so the window follows the panel when its rectangle changes. A panel x of
    // 20 with an area origin of 100 gives a window x of 120.
    ImGui::SetNextWindowPos({r.x + static_cast<float>(origin.x), r.y + static_cast<float>(origin.y)});
    ImGui::SetNextWindowSize({r.width, r.height});
    // No background, so what the game draws behind the window shows through; no saved settings,
    // since the position comes from the panel.
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoBackground;
    if (ImGui::Begin("Cheats", nullptr, flags)) {
        for (const auto& tab : cheats->StaticTabs()) DrawControl(tab->Container(), ImGui::GetContentRegionAvail().x);
        if (cheats->SelectorsVisible()) {
            ImGui::Spacing();
            DrawSelectors(*cheats);
        }
        ImGui::Separator();
        for (const auto& t : cheats->Tabs())
            if (t.tab->active) DrawControl(t.tab->Container(), ImGui::GetContentRegionAvail().x);
    }
    // ImGui needs End after Begin even when Begin returned false.
    ImGui::End();
}

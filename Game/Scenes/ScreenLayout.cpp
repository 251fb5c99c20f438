/*
 * Turns JSON screen nodes into trees of game objects, working depth first from each node to its
 * children. Element factories and button actions sit in two tables keyed by name, shared by the
 * whole process; BuildNode looks names up while it builds, so both must be registered before a
 * screen that mentions them is read. Bad data goes to JsonReader's Fail, which throws and so
 * abandons the build part way through the tree.
 */
#include "Game/Scenes/ScreenLayout.h"

#include <map>

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/Scripts/UI/UiKit.h"

using Engine::GameObject;
using Engine::JsonReader;

namespace Commute {

namespace {

// A static inside a function is created on the first call, so registering works even from another
// file's static initializer.
std::map<std::string, ScreenLayout::ElementFactory, std::less<>>& Elements() {
    static std::map<std::string, ScreenLayout::ElementFactory, std::less<>> m;
    return m;
}
std::map<std::string, ScreenLayout::Action, std::less<>>& Actions() {
    static std::map<std::string, ScreenLayout::Action, std::less<>> m;
    return m;
}

Engine::Vector2 Vec2(const JsonReader& j) {
    j.ExpectArray();
    if (j.Size() != 2) j.Fail("two numbers [x, y]");
    return {j[size_t{0}].Float(), j[size_t{1}].Float()};
}

// The order of the names must match the numeric values of TextAnchor, because the index is cast
// straight to it: "MiddleCenter" is at index 4 and becomes TextAnchor 4.
Engine::UI::TextAnchor Align(const JsonReader& j) {
    static const char* names[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    const std::string s = j.String();
    for (int i = 0; i < 9; ++i)
        if (s == names[i]) return static_cast<Engine::UI::TextAnchor>(i);
    j.Fail("an alignment such as MiddleCenter or UpperLeft");
}

// Checks an object before its children and finishes one child's subtree before the next, so with
// duplicate names a deep match under the first child beats the second child itself.
GameObject* Find(GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (const auto& c : root.children())
        if (GameObject* g = Find(*c, name)) return g;
    return nullptr;
}

}  // namespace

// Registering a name again replaces the earlier factory.
void ScreenLayout::RegisterElement(std::string className, ElementFactory factory) {
    Elements()[std::move(className)] = std::move(factory);
}

void ScreenLayout::RegisterAction(std::string name, Action action) { Actions()[std::move(name)] = std::move(action); }

GameObject& ScreenLayout::Part(GameObject& root, std::string_view name, const JsonReader& where) {
    if (GameObject* g = Find(root, name)) return *g;
    where.Fail("the name of an object below '" + root.name() + "' (no '" + std::string(name) + "')");
}

GameObject* ScreenLayout::BuildNode(const JsonReader& node, Engine::Transform* parent) {
    node.ExpectObject();
    // A misspelt field fails here instead of being silently ignored. A new node field has to be
    // added to this list and to the message below. Only the node's own keys are compared, not
    // those inside "rect", "image" and the like.
    for (auto it = node.node().begin(); it != node.node().end(); ++it) {
        static const char* known[] = {"name", "rect", "image", "text", "group", "button", "press", "slider",
                                      "element", "active", "children"};
        bool ok = false;
        for (const char* k : known) ok = ok || it.key() == k;
        if (!ok) node[it.key()].Fail("one of the fields name, rect, image, text, group, button, press, slider, element, active, children");
    }
    GameObject* g = GameObject::Create(node["name"].String(), parent);
    auto* rect = g->AddComponent<Engine::UI::RectTransform>();
    if (auto r = node.Optional("rect")) {
        r->ExpectObject();
        // Later fields override earlier ones: explicit anchors replace those of "stretch", and
        // "anchor" replaces both corners. With "anchorMin" [0, 0] and "anchor" [0.5, 0], both
        // corners end at [0.5, 0].
        if (r->Bool("stretch", false)) rect->Stretch();
        if (auto v = r->Optional("anchorMin")) rect->SetAnchorMin(Vec2(*v));
        if (auto v = r->Optional("anchorMax")) rect->SetAnchorMax(Vec2(*v));
        if (auto v = r->Optional("anchor")) rect->SetAnchors(Vec2(*v), Vec2(*v));
        if (auto v = r->Optional("pos")) rect->SetAnchoredPosition(Vec2(*v));
        if (auto v = r->Optional("size")) rect->SetSizeDelta(Vec2(*v));
        if (auto v = r->Optional("pivot")) rect->SetPivot(Vec2(*v));
    }
    if (auto im = node.Optional("image")) {
        auto* image = g->AddComponent<Engine::UI::Image>();
        if (auto c = im->Optional("color")) image->color = c->Rgba();
        image->cornerRadius = im->Float("radius", 0);
        if (auto s = im->Optional("sprite")) image->sprite = s->String();
        image->raycastTarget = im->Bool("raycast", true);
        if (auto c = im->Optional("outline")) image->outlineColor = c->Rgba();
        image->outlineWidth = im->Float("outlineWidth", image->outlineWidth);
    }
    if (auto tx = node.Optional("text")) {
        auto* text = g->AddComponent<Engine::UI::Text>();
        text->text = (*tx)["text"].String();
        text->fontSize = tx->Float("size", text->fontSize);
        if (auto c = tx->Optional("color")) text->color = c->Rgba();
        text->bold = tx->Bool("bold", false);
        if (auto a = tx->Optional("align")) text->alignment = Align(*a);
    }
    if (auto gr = node.Optional("group")) {
        auto* group = g->AddComponent<Engine::UI::CanvasGroup>();
        group->alpha = gr->Float("alpha", 1);
        group->blocksRaycasts = gr->Bool("blocksRaycasts", true);
        group->interactable = gr->Bool("interactable", true);
    }
    if (auto b = node.Optional("button")) {
        const std::string action = b->String();
        // The action is resolved while building, so an unknown name fails on load and not at the
        // first click.
        auto it = Actions().find(action);
        if (it == Actions().end()) b->Fail("the name of a button action");
        auto* button = g->AddComponent<Engine::UI::Button>();
        // The handler keeps a Ref and its own copy of the action: a click does nothing once the
        // object is gone, and registering the name again doesn't change buttons already built.
        Engine::Ref<GameObject> self = g;
        Action run = it->second;
        button->onClick.Subscribe([self, run] {
            if (GameObject* o = self.Get()) run(*o);
        });
        // Every button answers the finger: it shrinks, ticks and plays the tap.
        if (node.Bool("press", true)) UiKit::AddPressFeedback(g);
    } else if (auto p = node.Optional("press")) {
        // Even "press": false fails without a button.
        p->Fail("\"press\" only on a node with a \"button\"");
    }
    // Children come before the slider and the element because both find their parts by name in
    // this subtree; built earlier, they would not find them.
    if (auto children = node.Optional("children")) {
        children->ExpectArray();
        for (size_t i = 0; i < children->Size(); ++i) BuildNode((*children)[i], &g->transform());
    }
    if (auto sl = node.Optional("slider")) {
        auto* slider = g->AddComponent<Engine::UI::Slider>();
        slider->interactable = sl->Bool("interactable", true);
        if (auto fill = sl->Optional("fill"))
            slider->fillRect = Part(*g, fill->String(), *fill).GetComponent<Engine::UI::RectTransform>();
    }
    // The factory receives the whole element object, "class" included, and runs when the node's
    // other components are already added.
    if (auto el = node.Optional("element")) {
        el->ExpectObject();
        const JsonReader cls = (*el)["class"];
        auto it = Elements().find(cls.String());
        if (it == Elements().end()) cls.Fail("the name of a screen element class");
        it->second(*g, *el);
    }
    // Set last, so a node that starts inactive is still built and configured in full.
    g->SetActive(node.Bool("active", true));
    return g;
}

}  // namespace Commute

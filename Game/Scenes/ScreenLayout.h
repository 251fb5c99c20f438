#pragma once
// Screens as data: a tree of widget nodes read from JSON, built in one go so
// that every component wakes with its whole subtree in place.
//
//   {"name": "PlayButton",
//    "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0] | "anchor": [0.5, 0],
//             "pos": [0, 300], "size": [520, 170], "pivot": [0.5, 0.5]} | {"stretch": true},
//    "image": {"color": "#4CC36E", "radius": 60, "sprite": "...", "raycast": true,
//              "outline": "#FFFFFF", "outlineWidth": 4},
//    "text": {"text": "Play", "size": 72, "color": "#FFFFFF", "bold": true, "align": "MiddleCenter"},
//    "group": {"alpha": 1, "blocksRaycasts": true, "interactable": true},
//    "button": "UIManager.OnStartGameClick", "press": true,
//    "slider": {"fill": "Fill", "interactable": false},
//    "element": {"class": "UIWinScreen", ...what the class reads...},
//    "active": true,
//    "children": [...]}
//
// "button" adds a button whose click runs the named action, with the press
// feedback of every button (it shrinks under the finger, ticks the haptics
// and plays the tap sound) unless "press" is false; "element" adds
// the screen element of that class. Classes and actions are registered by
// name (the game's own are registered by GameScreens::Register); an element
// factory reads its own fields from the element object and finds its parts
// by name below its node. Everything wrong throws Engine::ResourceError
// naming the file and the JSON path.
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Platform/JsonReader.h"
#include "Engine/Scene/GameObject.h"

namespace Commute {

class ScreenLayout {
public:
    // Adds the element to `node` and configures it from `entry` (the
    // "element" object); `node`'s subtree is complete when it runs.
    using ElementFactory = std::function<void(Engine::GameObject& node, const Engine::JsonReader& entry)>;
    using Action = std::function<void(Engine::GameObject& source)>;

    static void RegisterElement(std::string className, ElementFactory factory);
    static void RegisterAction(std::string name, Action action);

    // Builds the node and its subtree under `parent`; call it while a prefab
    // is being built, so the tree wakes as a whole.
    static Engine::GameObject* BuildNode(const Engine::JsonReader& node, Engine::Transform* parent);

    // The object called `name` below `root` (root included), or a failure
    // naming `where`.
    static Engine::GameObject& Part(Engine::GameObject& root, std::string_view name, const Engine::JsonReader& where);
};

}  // namespace Commute

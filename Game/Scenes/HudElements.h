#pragma once
// The play screen's counters built with the look kit into the node the
// screen data gives them: the level title banner, the moves counter and the
// goals panel. Each builder works inside a prefab build, so the element
// wakes with all of its parts in place; tuning comes from the element's
// entry in the screen data:
//   UILevelTitle:   {"textFormat": "Level {0}"}
//   UIMovesTracker: {"warningAt": 3, "victoryPos": [x, y],
//                    "bands": [{"movesLeft": 3, "color": "#rrggbb"}, ...]}
//   UIGoals:        {"rows": 3, "textFormat": "{0}/{1}"}
//   UITrophyRoad:   {"points": 4} (ordinary points before the trophy)
//   UIFlyText:      {"text": "Last free spot!"}
namespace Engine {
class GameObject;
class JsonReader;
}
class UIFlyText;
class UIGoals;
class UILevelTitle;
class UIMovesTracker;
class UITrophyRoad;

namespace Commute {

class HudElements {
public:
    static UILevelTitle* BuildLevelTitle(Engine::GameObject& node, const Engine::JsonReader& entry);
    static UIMovesTracker* BuildMovesCounter(Engine::GameObject& node, const Engine::JsonReader& entry);
    static UIGoals* BuildGoalsPanel(Engine::GameObject& node, const Engine::JsonReader& entry);
    static UIFlyText* BuildFlyText(Engine::GameObject& node, const Engine::JsonReader& entry);
    static UITrophyRoad* BuildTrophyStrip(Engine::GameObject& node, const Engine::JsonReader& entry);
};

}  // namespace Commute

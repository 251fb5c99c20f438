/*
 * Turns the stages of a level file into overlay objects under the tutorial, one hidden root per
 * stage. Build resolves what a stage points at, then makes the dimmed cut-out, the press area, the
 * text card and the hand, and stores references to them in the tutorial's stage list. Tutorial
 * later switches the roots on and off and moves the hand, frame and card to the target, so the
 * positions given here hold only until then. The list keeps the file's order, because Tutorial
 * steps through it by index.
 */
#include "Game/Scripts/UI/TutorialStages.h"

#include <sstream>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Scripts/Boosters/BoosterButton.h"
#include "Game/Scripts/Gameplay/GamePiece.h"
#include "Game/Scripts/Gameplay/GridCell.h"
#include "Game/Scripts/Levels/LevelBuilder.h"
#include "Game/Scripts/UI/Boosters/AddBoosters.h"
#include "Game/Scripts/UI/Boosters/UIBoosters.h"
#include "Game/Scripts/UI/CutoutMaskUI.h"
#include "Game/Scripts/UI/SkipTutorialHint.h"
#include "Game/Scripts/UI/Tutorial.h"
#include "Game/Scripts/UI/UiKit.h"

namespace {

using Engine::GameObject;
using UiKit::Place;

// Depth first, the object itself before its children, so with duplicate names the first one met on
// that walk wins. It does not check whether an object is active.
GameObject* FindAnywhere(GameObject& object, std::string_view name) {
    if (object.name() == name) return &object;
    for (const auto& child : object.children())
        if (GameObject* found = FindAnywhere(*child, name)) return found;
    return nullptr;
}

// What the stage points at, and how large a hole frames it.
struct Target {
    GameObject* object = nullptr;
    // The radius is half the side, which makes the default hole a circle; a booster's 250 by 240
    // with radius 60 is a rounded box.
    Engine::Vector2 hole{250, 250};
    float radius = 125;
    int booster = 0;  // 1..4 for a booster stage
};

// A target that cannot be found leaves object null, and the stage is still built, only without
// anything to point at.
Target Resolve(const LevelFile::TutorialStage& stage, const GameObject& level) {
    Target t;
    switch (stage.target) {
        case LevelFile::TutorialStage::Target::Cell:
            if (GridCell* cell = LevelBuilder::FindCell(level, stage.cell)) {
                // A piece standing on the cell is preferred to the cell, so the hand follows the
                // piece if it moves.
                GamePiece* piece = cell->_placedPiece.Get();
                t.object = piece ? &piece->gameObject() : &cell->gameObject();
            }
            break;
        case LevelFile::TutorialStage::Target::Booster:
            t.booster = stage.booster;
            if (UIBoosters* bar = UIBoosters::Instance.Get()) {
                // Boosters count from 1 and the bar's buttons from 0. A booster of 0 wraps round
                // to a huge index, which the size check turns away.
                const size_t index = static_cast<size_t>(stage.booster - 1);
                if (index < bar->_boosterButtons.size())
                    if (BoosterButton* button = bar->_boosterButtons[index].Get()) t.object = &button->gameObject();
            }
            t.hole = {250, 240};
            t.radius = 60;
            break;
        case LevelFile::TutorialStage::Target::Element:
            // The assignment inside the condition is intended: the search ends at the first root
            // that holds the name, and a miss in every root leaves null.
            if (Engine::Scene* scene = Engine::Scene::ActiveOrNull())
                for (const auto& root : scene->roots())
                    if ((t.object = FindAnywhere(*root, stage.element))) break;
            break;
        case LevelFile::TutorialStage::Target::None:
            break;
    }
    return t;
}

// A screen button a stage points at, which the player presses through the
// hint instead of a tap area: a booster, say. The vehicles and cells of the
// board are no screen buttons.
Engine::UI::Button* PressedThrough(GameObject* target) {
    if (!target || !target->GetComponent<Engine::UI::RectTransform>()) return nullptr;
    // Null for a screen element without a Button, which then gets the plain tap area.
    return target->GetComponent<Engine::UI::Button>();
}

// A white hand with its finger up, drawn from rounded pieces with a dark
// edge; its pivot is the fingertip.
Engine::UI::RectTransform* Hand(GameObject& stage) {
    GameObject* hand = UiKit::Box("Hand", &stage, {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {150, 230}, {0.36f, 0.98f}});
    GameObject* finger = UiKit::Box("Finger", hand, Place::Fill());
    auto piece = [finger](const char* name, Place place, float radius) {
        GameObject* g = UiKit::Box(name, finger, place);
        Engine::UI::Image* shadow = UiKit::Fill(UiKit::Box("Shadow", g, {{0, 0}, {1, 1}, {8, -8}, {}, {0.5f, 0.5f}}),
                                                Engine::Color::Hex(0x1d3557, 0.3f), radius);
        (void)shadow;
        Engine::UI::Image* face = UiKit::Fill(UiKit::Box("Face", g, Place::Fill()), UiKit::kWhite, radius);
        face->outlineColor = UiKit::kInk;
        face->outlineWidth = 7;
    };
    // Palm and the three folded fingers first, the pointing finger on top.
    piece("Palm", {{0, 0}, {1, 0}, {0, 0}, {0, 120}, {0.5f, 0}}, 40);
    piece("Thumb", {{0, 0}, {0, 0}, {-8, 70}, {64, 86}, {0.5f, 0.5f}}, 30);
    // The index finger hangs 150 down from the top of the 230 high hand, to 80, so it overlaps the
    // 120 high palm by 40 and the two look joined. The tween below scales the inner Finger object,
    // leaving alone the outer rect that Tutorial positions and measures.
    piece("Index", {{0.36f, 1}, {0.36f, 1}, {0, 0}, {52, 150}, {0.5f, 1}}, 26);
    // The finger taps the air again and again while the stage shows.
    Engine::TransformTweens::Scale(finger->transform(), {0.86f, 0.86f, 1}, 0.45f)
        .SetEase(Engine::Ease::InOutSine)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetUpdate(true);
    return hand->GetComponent<Engine::UI::RectTransform>();
}

}  // namespace

// Fills each line greedily. With a limit of 10, "Tap the red car" breaks after "the", since 7 + 1
// + 3 is 11, and gives "Tap the" and "red car". Runs of spaces and line breaks in the text count
// as one gap, and lengths are in bytes.
std::string TutorialStages::Wrap(const std::string& text, size_t lineLength) {
    std::istringstream words(text);
    std::string out, line;
    for (std::string word; words >> word;) {
        // The check for an empty line lets a word longer than the limit stand on a line of its
        // own, without a blank line before it.
        if (!line.empty() && line.size() + 1 + word.size() > lineLength) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return out + line;
}

void TutorialStages::Build(Tutorial& tutorial, const std::vector<LevelFile::TutorialStage>& stages,
                           const GameObject& level) {
    // Overlays of an earlier level go first; clearing the list alone would leave their objects
    // under the tutorial.
    for (Tutorial::TutorialStage& old : tutorial._tutorialStages)
        if (GameObject* o = old._stageParent.Get()) Engine::Destroy(o);
    tutorial._tutorialStages.clear();

    for (size_t i = 0; i < stages.size(); ++i) {
        const LevelFile::TutorialStage& authored = stages[i];
        const Target target = Resolve(authored, level);
        GameObject* root = UiKit::Box("Stage " + std::to_string(i + 1), &tutorial.gameObject(), Place::Fill());

        // The frame goes where the hand points; the hole in the dimmed layer
        // is the mask inside it, the ring and the tap area sit on top.
        GameObject* frame = UiKit::Box("CutOut", root, Place::Center({}, target.hole));
        GameObject* hole = UiKit::Box("Hole", frame, Place::Fill());
        hole->AddComponent<Engine::UI::RectMask>();
        UiKit::Fill(hole, Engine::Color::clear(), target.radius);
        // Reaches 4000 units each way from the hole, so the dimming still covers the screen when
        // the frame sits near an edge.
        auto* dim = UiKit::Box("Dim", hole, Place::Center({}, {8000, 8000}))->AddComponent<CutoutMaskUI>();
        // The end cards' indigo, lighter: the board under a guide stays readable.
        dim->color = Engine::Color(UiKit::kDim.r, UiKit::kDim.g, UiKit::kDim.b, 0.5f);
        dim->raycastTarget = false;
        Engine::UI::Image* ring = UiKit::Fill(UiKit::Box("Ring", frame, Place::Fill()), Engine::Color::clear(), target.radius);
        ring->outlineColor = UiKit::kWhite;
        ring->outlineWidth = 8;

        // A booster stage gets no SkipTutorialHint, so its advance comes from elsewhere, such as
        // the booster events Tutorial subscribes to.
        if (target.booster > 0) {
            GameObject* grant = UiKit::Box("GrantBooster", frame, Place::Fill());
            UiKit::Fill(grant, Engine::Color::clear(), target.radius, true);
            auto* button = grant->AddComponent<Engine::UI::Button>();
            UiKit::AddPressFeedback(grant);
            auto* add = grant->AddComponent<AddBoosters>();
            add->_button = button;
            add->_boosterType = static_cast<BoosterType>(target.booster);
            add->_addAmount = kGrantAmount;
            GameObject* badge = UiKit::Card("FreeBadge", frame, Place::At({0.5f, 1}, {0, 60}, {230, 76}), UiKit::kGreen, 38);
            UiKit::Label("Caption", badge, Place::Fill(), "+" + std::to_string(kGrantAmount) + " FREE", 44, UiKit::kWhite);
        } else {
            GameObject* tap = UiKit::Box("SkipTutorialHint", frame, Place::Fill());
            // The image has to exist before PressThrough, which at once sets raycastTarget on it.
            UiKit::Fill(tap, Engine::Color::clear(), target.radius, true);
            auto* hint = tap->AddComponent<SkipTutorialHint>();
            hint->_tutorial = &tutorial;
            hint->PressThrough(PressedThrough(target.object));
        }

        GameObject* card = UiKit::Card("HintCard", root, Place::Center({0, 0}, {940, 250}), UiKit::kWhite, 56);
        // The card only informs: taps go through it.
        card->transform().Find("Face")->gameObject().GetComponent<Engine::UI::Image>()->raycastTarget = false;
        // The label sits directly under the card because Tutorial finds the card to move as the
        // text's parent.
        Engine::UI::Text* text =
            UiKit::Label("Text", card, {{0, 0}, {1, 1}, {}, {-60, -30}, {0.5f, 0.5f}}, Wrap(authored.text, 30), 58);

        Tutorial::TutorialStage stage;
        stage._stageParent = root;
        stage._cutOut = frame->GetComponent<Engine::UI::RectTransform>();
        // Made after the frame and the card, so the hand is drawn over both.
        stage._stageHand = Hand(*root);
        stage._stageText = text;
        stage._snapHandTo = target.object;
        stage._stageDelay = authored.stageDelay;
        stage._enableControlsDelay = authored.enableControlsDelay;
        stage._booster = target.booster > 0;
        // Counted from 0 here but from 1 in AddBoosters: booster 3 is stored as 2. Other stages
        // store 0 as well, so _booster has to be checked first.
        stage._boosterType = target.booster > 0 ? target.booster - 1 : 0;
        // Tutorial::ShownStage takes an active root for the stage on show, so each one stays off
        // until EnableStage.
        root->SetActive(false);
        tutorial._tutorialStages.push_back(stage);
    }
}

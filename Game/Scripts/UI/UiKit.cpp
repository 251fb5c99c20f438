/*
 * Builds the widgets that the game's screens are made of, as small functions layered on each
 * other. Box creates a placed object, Fill and Label give it a picture or text, and Card, Coin and
 * PillButton combine those. Children are added back to front, so the order of calls inside a
 * builder decides what covers what. The end card's dim is a picture computed in code and shared by
 * each Backdrop.
 */
#include "Game/Scripts/UI/UiKit.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/SpriteLibrary.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Scripts/Core/Sound/SoundProfile.h"
#include "Game/Scripts/UI/Buttons/ButtonScaler.h"
#include "Game/Scripts/UI/Buttons/CustomizableButton.h"

namespace UiKit {

namespace {
Engine::UI::RectTransform* Placed(Engine::GameObject* object, const Place& place) {
    auto* rect = object->GetComponent<Engine::UI::RectTransform>();
    // An object that already has a RectTransform keeps it and is only placed anew.
    if (!rect) rect = object->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchors(place.anchorMin, place.anchorMax);
    rect->SetAnchoredPosition(place.position);
    rect->SetSizeDelta(place.size);
    rect->SetPivot(place.pivot);
    return rect;
}
}  // namespace

Engine::UI::Canvas* ScreenCanvas(const std::string& name, int sortOrder) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->AddComponent<Engine::UI::RectTransform>();
    auto* canvas = object->AddComponent<Engine::UI::Canvas>();
    canvas->referenceResolution = {1080, 1920};
    canvas->matchWidthOrHeight = 0;
    canvas->sortOrder = sortOrder;
    return canvas;
}

Engine::GameObject* Box(const std::string& name, Engine::GameObject* parent, const Place& place) {
    // A null parent makes a root object.
    Engine::GameObject* object = Engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
    Placed(object, place);
    return object;
}

Engine::UI::Image* Fill(Engine::GameObject* object, Color color, float radius, bool catchesPointer) {
    auto* image = object->AddComponent<Engine::UI::Image>();
    image->color = color;
    image->cornerRadius = radius;
    image->raycastTarget = catchesPointer;
    return image;
}

Engine::GameObject* Card(const std::string& name, Engine::GameObject* parent, const Place& place, Color face,
                         float radius) {
    Engine::GameObject* holder = Box(name, parent, place);
    Engine::GameObject* shadow = Box("Shadow", holder, Place::Fill());
    // The shadow stretches over the holder with no size change, so this offset slides the whole
    // copy 12 units down and leaves a strip showing under the face.
    shadow->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({0, -12});
    Fill(shadow, kShadow, radius);
    Fill(Box("Face", holder, Place::Fill()), face, radius, true);
    return holder;
}

Engine::UI::Text* Label(const std::string& name, Engine::GameObject* parent, const Place& place,
                        const std::string& text, float fontSize, Color color, bool bold,
                        Engine::UI::TextAnchor alignment) {
    auto* label = Box(name, parent, place)->AddComponent<Engine::UI::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    label->alignment = alignment;
    return label;
}

Engine::GameObject* Coin(const std::string& name, Engine::GameObject* parent, const Place& place) {
    Engine::GameObject* coin = Box(name, parent, place);
    // The disc, its edge and the mark are sized from the place's width alone, so the place needs a
    // real size: a stretched one such as Place::Fill has size 0.
    CoinInto(*coin, place.size.x);
    return coin;
}

void CoinInto(Engine::GameObject& coin, float size) {
    // A radius past half the side is drawn as half the side: a disc.
    Engine::UI::Image* disc = Fill(&coin, kCoin, size);
    // Edge and mark scale with the coin: a size of 100 gives an outline of 8 and a mark of font
    // size 62.
    disc->outlineColor = kCoinEdge;
    disc->outlineWidth = size * 0.08f;
    Label("Mark", &coin, Place::Fill(), "$", size * 0.62f, kWhite);
}

namespace {
constexpr const char* kBackdropSprite = "UI/EndCardBackdrop";

// White with the dim's strength in alpha; the image's colour gives the tint.
Engine::TexturePtr BackdropPicture() {
    constexpr int kSize = 64;
    // Light enough in the middle that the board still shows, dark enough at
    // the edges that the card and its banner stand out.
    constexpr float kCentre = 0.5f, kEdge = 0.82f;
    auto t = std::make_shared<Engine::Texture>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Samples pixel centres and maps them to -1..1, so the picture is symmetric: column 0
            // gives about -0.984 and column 63 about 0.984.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
            // Distance from the middle, scaled so that a corner is 1. The middle of a side reaches
            // only about 0.7, which leaves the corners darkest.
            const float r = std::min(std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0f), 1.0f);
            // Smoothstep: flat at both ends, so neither the light middle nor the dark corners show
            // a visible ring where the ramp starts or stops.
            const float s = r * r * (3 - 2 * r);
            uint8_t* px = &t->pixels()[(static_cast<size_t>(y) * kSize + x) * 4];
            px[0] = px[1] = px[2] = 255;
            // Halfway out, r = 0.5 gives s = 0.5 and a strength of 0.66, stored as 168; the
            // corners come to 209.
            px[3] = static_cast<uint8_t>(std::lround((kCentre + (kEdge - kCentre) * s) * 255));
        }
    t->MarkChanged();
    return t;
}
}  // namespace

Engine::UI::Image* Backdrop(Engine::GameObject* object) {
    // Computed on the first call only; later backdrops register the same picture under the same
    // name.
    static const Engine::TexturePtr picture = BackdropPicture();
    Engine::SpriteLibrary::Register(kBackdropSprite, picture);
    // The picture is pure white, so this colour alone sets the hue while the picture's alpha sets
    // the strength.
    Engine::UI::Image* image = Fill(object, kDim, 0, true);
    image->sprite = kBackdropSprite;
    return image;
}

void AddPressFeedback(Engine::GameObject* button) {
    button->AddComponent<CustomizableButton>();
    auto* scaler = button->AddComponent<ButtonScaler>();
    scaler->_scaleOnClick = {0.92f, 0.92f, 1};
    scaler->_duration = 0.2f;
    scaler->_tapSoundProfile = SoundProfile::Load("Sounds/Profiles/ButtonTap");
}

Engine::UI::Button* PillButton(const std::string& name, Engine::GameObject* parent, const Place& place,
                               Color color, const std::string& caption, float fontSize) {
    // A radius of half the height makes the ends full half circles. This and the gloss radius read
    // place.size.y, so the place must carry the pill's real height, not a stretch.
    Engine::GameObject* pill = Card(name, parent, place, color, place.size.y * 0.5f);
    // A lighter band over the top half makes the pill look rounded.
    Engine::GameObject* gloss = Box("Gloss", pill, {{0, 0.5f}, {1, 1}, {0, -6}, {-36, -12}, {0.5f, 0.5f}});
    // On a pill 160 high the band is 80 - 12 = 68 high and sits 6 below the centre of the top
    // half, so it runs from the pill's middle to 12 under its top edge, inset 18 at each side. Its
    // radius of about 35 rounds the ends fully.
    Fill(gloss, Color::Hex(0xffffff, 0.2f), place.size.y * 0.22f);
    // Added after the gloss, so the band does not lighten the caption.
    Label("Caption", pill, Place::Fill(), caption, fontSize, kWhite);
    // The button goes on the holder, which has no image of its own; of the pill's images only the
    // face is a raycast target. Press feedback goes on the same object, so shadow, face, gloss and
    // caption shrink together.
    auto* button = pill->AddComponent<Engine::UI::Button>();
    AddPressFeedback(pill);
    return button;
}

}  // namespace UiKit

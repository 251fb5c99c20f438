#pragma once
// The look every control of the cheat menu starts from, one template per
// kind; the builder copies the matching one for each control it adds.
#include "Game/Scripts/Cheats/EzCheatsControl.h"

struct EzCheatsTemplates {
    EzCheatsControl YLayout{EzCheatsControl::Kind::YLayout};
    EzCheatsControl XLayout{EzCheatsControl::Kind::XLayout};
    EzCheatsControl Button{EzCheatsControl::Kind::Button};
    EzCheatsControl Label{EzCheatsControl::Kind::Label};
    EzCheatsControl InputField{EzCheatsControl::Kind::InputField};
    EzCheatsControl Toggle{EzCheatsControl::Kind::Toggle};
    EzCheatsControl Slider{EzCheatsControl::Kind::Slider};
    EzCheatsControl Dropdown{EzCheatsControl::Kind::Dropdown};
};

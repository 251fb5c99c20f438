/*
 * Shows and hides by switching the game object; neither calls the hooks.
 */
#include "Game/Scripts/Core/UIElement.h"

#include "Engine/Scene/GameObject.h"

void UIElement::Show() { gameObject().SetActive(true); }

void UIElement::Hide() { gameObject().SetActive(false); }

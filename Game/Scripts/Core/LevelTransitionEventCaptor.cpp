/*
 * Passes the animation's call on to the event's subscribers, keeping no state.
 */
#include "Game/Scripts/Core/LevelTransitionEventCaptor.h"

#include "Game/Scripts/Common/Extensions/ActionExtensions.h"

void LevelTransitionEventCaptor::ShowWithoutLogoComplete() { ActionExtensions::SafeInvoke(ShowWithoutLogoCompleteEvent); }

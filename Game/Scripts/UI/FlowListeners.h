#pragma once
// The screens' side of what the level flow tells them (the events of Level
// and GameManager): the flow never calls a screen itself. Every screen class
// that answers one of them calls Attach when it is made; the listeners are
// attached once for the whole run and each finds the screen it feeds when
// the event comes (its single instance, the scene's, or the level's own),
// so what a screen sees is what a direct call from the flow would reach.
namespace FlowListeners {
void Attach();
}

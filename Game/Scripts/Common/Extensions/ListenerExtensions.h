#pragma once
// Invoking an authored listener list that may be absent.
#include "Engine/Core/ListenerList.h"

class ListenerExtensions {
public:
    static void SafeInvoke(Engine::ListenerList* list) {
        if (list) list->Invoke();
    }
    static void SafeInvoke(Engine::ListenerList& list) { list.Invoke(); }
};

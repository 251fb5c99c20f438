#pragma once
// The question Escape asks on the start screen: "Quit Commute?". Quit ends
// the game (the progress is saved as it is made, so nothing is lost); Play
// on, or Escape once more, closes the question.
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

class QuitPrompt : public Engine::Component {
public:
    static inline Engine::Ref<QuitPrompt> Instance;

    // Its own canvas over every screen, closed.
    static QuitPrompt* Build();

    void Show();
    void Hide();
    bool IsShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int backHandler_ = 0;
};

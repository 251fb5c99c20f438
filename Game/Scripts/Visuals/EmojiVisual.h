#pragma once
// A happy face that pops up over a vehicle as its last seat is taken: a
// round yellow badge with two eyes and a grin, rising and swelling a little,
// always facing the camera, gone after a moment. Built as an Emoji (the
// reaction component) whose picture is the face.
namespace Engine {
class GameObject;
}

class EmojiVisual {
public:
    // Pops a face over `target`, parented to `owner` so it goes with it.
    static void PopOver(Engine::GameObject& target, Engine::GameObject& owner);
};

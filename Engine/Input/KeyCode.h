#pragma once
// Keyboard keys by their meaning on a US layout. Letters and digits follow the
// layout the player types with, so the developer keys (M, R, U on the road;
// A, D, S for the capture viewpoints) sit where their letters are printed.
#include <optional>
#include <string_view>

namespace Engine {

// X(enumerator, name used by scripts and settings)
#define ENGINE_KEY_CODES(X)                                                                           \
    X(None, "None")                                                                                   \
    X(A, "A") X(B, "B") X(C, "C") X(D, "D") X(E, "E") X(F, "F") X(G, "G") X(H, "H") X(I, "I")        \
    X(J, "J") X(K, "K") X(L, "L") X(M, "M") X(N, "N") X(O, "O") X(P, "P") X(Q, "Q") X(R, "R")        \
    X(S, "S") X(T, "T") X(U, "U") X(V, "V") X(W, "W") X(X, "X") X(Y, "Y") X(Z, "Z")                  \
    X(Alpha0, "Alpha0") X(Alpha1, "Alpha1") X(Alpha2, "Alpha2") X(Alpha3, "Alpha3")                   \
    X(Alpha4, "Alpha4") X(Alpha5, "Alpha5") X(Alpha6, "Alpha6") X(Alpha7, "Alpha7")                   \
    X(Alpha8, "Alpha8") X(Alpha9, "Alpha9")                                                           \
    X(Space, "Space") X(Return, "Return") X(Escape, "Escape") X(Tab, "Tab")                           \
    X(Backspace, "Backspace") X(Delete, "Delete") X(Insert, "Insert") X(Home, "Home") X(End, "End")   \
    X(PageUp, "PageUp") X(PageDown, "PageDown")                                                       \
    X(UpArrow, "UpArrow") X(DownArrow, "DownArrow") X(LeftArrow, "LeftArrow")                         \
    X(RightArrow, "RightArrow")                                                                       \
    X(F1, "F1") X(F2, "F2") X(F3, "F3") X(F4, "F4") X(F5, "F5") X(F6, "F6") X(F7, "F7") X(F8, "F8")   \
    X(F9, "F9") X(F10, "F10") X(F11, "F11") X(F12, "F12")                                             \
    X(LeftShift, "LeftShift") X(RightShift, "RightShift") X(LeftControl, "LeftControl")               \
    X(RightControl, "RightControl") X(LeftAlt, "LeftAlt") X(RightAlt, "RightAlt")                     \
    X(BackQuote, "BackQuote") X(Minus, "Minus") X(Equals, "Equals") X(LeftBracket, "LeftBracket")     \
    X(RightBracket, "RightBracket") X(Backslash, "Backslash") X(Semicolon, "Semicolon")               \
    X(Quote, "Quote") X(Comma, "Comma") X(Period, "Period") X(Slash, "Slash")                         \
    X(Keypad0, "Keypad0") X(Keypad1, "Keypad1") X(Keypad2, "Keypad2") X(Keypad3, "Keypad3")           \
    X(Keypad4, "Keypad4") X(Keypad5, "Keypad5") X(Keypad6, "Keypad6") X(Keypad7, "Keypad7")           \
    X(Keypad8, "Keypad8") X(Keypad9, "Keypad9") X(KeypadEnter, "KeypadEnter")                         \
    X(KeypadPlus, "KeypadPlus") X(KeypadMinus, "KeypadMinus")

enum class KeyCode : int {
#define ENGINE_KEY_ENUM(id, text) id,
    ENGINE_KEY_CODES(ENGINE_KEY_ENUM)
#undef ENGINE_KEY_ENUM
    Count
};

constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// The key named `name` ("M", "Space", "F1", "BackQuote"), ignoring letter
// case; empty for an unknown name and for "None".
std::optional<KeyCode> ParseKeyCode(std::string_view name);
// The canonical name of a key, as ParseKeyCode reads it.
std::string_view KeyName(KeyCode key);

}  // namespace Engine

#include "Game/Scripts/Cheats/EzCheats.h"

void EzCheats::SetUnlimitedMoves(bool value) {
    _unlimitedMoves = value;
    if (UnlimitedMovesUpdated.HasListeners()) UnlimitedMovesUpdated.Raise(value);
}

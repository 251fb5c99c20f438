#pragma once
// What the board tells the rest of the game. The board never calls up into
// the level flow or the screens: it raises these at the moment the thing
// happens, and the level in play (and whoever else cares) listens. Each is
// raised from inside the board's own call, so a listener sees the board as
// the event left it, and what the listener does comes before whatever the
// board does next.
//
// The events are shared by every board; a listener that belongs to one
// level checks that it is the level in play.
#include "Engine/Core/Event.h"

class GamePiece;

struct BoardEvents {
    // A tap sent a vehicle or a linked pair: one move of the budget, whatever
    // the number of vehicles.
    static inline Engine::Event<> VehicleSent;
    // A full vehicle has been handed its last passenger and leaves its base
    // (raised before it drives or flies off).
    static inline Engine::Event<GamePiece&> VehicleLeaving;
    // A full vehicle is off the board with this many passengers; raised
    // before the board looks whether that was the last one.
    static inline Engine::Event<int> VehicleDeparted;
    // A breaking cell broke (once a cell).
    static inline Engine::Event<> CellBroken;
    // The level start hands the player this many coins (levels hand over
    // none).
    static inline Engine::Event<int> CoinsHandedOver;
    // One usable base is left on the tray (raised as the tray gets there).
    static inline Engine::Event<> LastBaseLeft;
    // Both of a linked pair are on the board and neither carries the bond
    // marker yet: a listener makes one and gives it to the first with
    // GamePiece::AttachBond.
    static inline Engine::Event<GamePiece&, GamePiece&> PairLinked;

    // The board is won: the last of the starting vehicles has departed, or a
    // board that started without vehicles has nobody waiting.
    static inline Engine::Event<> BoardCleared;
    // The board has come to rest after a change and is not won; raised
    // before the board looks whether any tap could still change it.
    static inline Engine::Event<> BoardSettled;
    // At rest, no tap can send anything and nobody can board.
    static inline Engine::Event<> BoardStuck;
    // Every usable base holds a vehicle, none of them is full, and no queue's
    // front matches any of them.
    static inline Engine::Event<> TrayFull;
};

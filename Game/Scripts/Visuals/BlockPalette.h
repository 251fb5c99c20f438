#pragma once
// The colours of the game: the fourteen vehicle and passenger paints, each
// with a shape of its own for the colour-blind mode, and the soft pastel
// tones of the board, the tray and the scenery around them.
#include "Engine/Math/Math.h"
#include "Game/Scripts/Gameplay/BlockColor.h"

class BlockPalette {
public:
    enum class Symbol {
        Circle, Star, Crescent, Triangle, Bolt, Heart, Sparkle, Diamond, Bowtie, Square, Drop, Hexagon, Arrow, Plus
    };

    static Engine::Color Paint(BlockColor c);
    static Symbol SymbolOf(BlockColor c);
    // Ink that reads on top of the paint: dark on light paints, white on dark ones.
    static Engine::Color InkOn(BlockColor c);

    // Board and scenery.
    static constexpr Engine::Color kSky = Engine::Color::Hex(0xbfe8f6);
    static constexpr Engine::Color kGround = Engine::Color::Hex(0xc9efd6);
    static constexpr Engine::Color kBoardBase = Engine::Color::Hex(0x9fd8e6);
    static constexpr Engine::Color kTileLight = Engine::Color::Hex(0xfdf8ee);
    static constexpr Engine::Color kTileDark = Engine::Color::Hex(0xf2ead9);
    static constexpr Engine::Color kExitTile = Engine::Color::Hex(0xffe39a);
    static constexpr Engine::Color kExitMark = Engine::Color::Hex(0xffffff);
    static constexpr Engine::Color kObstacle = Engine::Color::Hex(0xaeb7d6);
    static constexpr Engine::Color kObstacleTop = Engine::Color::Hex(0xc9d0ea);
    static constexpr Engine::Color kTunnel = Engine::Color::Hex(0x8d9fcc);
    static constexpr Engine::Color kTunnelInside = Engine::Color::Hex(0x2f3550);
    static constexpr Engine::Color kCrack = Engine::Color::Hex(0x9c8d77);
    static constexpr Engine::Color kBaseUnlocked = Engine::Color::Hex(0xffffff);
    static constexpr Engine::Color kBaseLocked = Engine::Color::Hex(0xc5cbd8);
    static constexpr Engine::Color kLock = Engine::Color::Hex(0xffc83d);
    static constexpr Engine::Color kRoad = Engine::Color::Hex(0x7b8496);
    static constexpr Engine::Color kRoadMark = Engine::Color::Hex(0xf4f6fa);
    static constexpr Engine::Color kSlot = Engine::Color::Hex(0xffffff, 0.55f);
    static constexpr Engine::Color kBond = Engine::Color::Hex(0xffd34d);
    static constexpr Engine::Color kCover = Engine::Color::Hex(0xdde2ee);
    static constexpr Engine::Color kGlass = Engine::Color::Hex(0xc8ecff);
    static constexpr Engine::Color kTyre = Engine::Color::Hex(0x3a3e4c);
    static constexpr Engine::Color kHub = Engine::Color::Hex(0xe8ebf2);
    static constexpr Engine::Color kLamp = Engine::Color::Hex(0xfff4b8);
    static constexpr Engine::Color kTailLamp = Engine::Color::Hex(0xff8a8a);
    static constexpr Engine::Color kOutline = Engine::Color::Hex(0xffffff);
    static constexpr Engine::Color kLabel = Engine::Color::Hex(0x4a4f66);
    // The unlock price on a locked tray base, in the coins' amber.
    static constexpr Engine::Color kPriceLabel = Engine::Color::Hex(0xc46f00);
};

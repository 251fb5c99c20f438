#include "Game/Scripts/Visuals/BlockPalette.h"

#include <array>

namespace {
using C = BlockColor;
// Strong, well separated paints: the warm ones step through hue and
// lightness together so that neighbours on the colour wheel still differ.
constexpr std::array<Engine::Color, kBlockColorCount> kPaints = {
    Engine::Color::Hex(0xf3f5fa),  // WHITE
    Engine::Color::Hex(0xffdc2e),  // YELLOW
    Engine::Color::Hex(0xffae1a),  // YELLOW_ORANGE
    Engine::Color::Hex(0xff7f1e),  // ORANGE
    Engine::Color::Hex(0xff4d2e),  // ORANGE_RED
    Engine::Color::Hex(0xd81e3c),  // RED
    Engine::Color::Hex(0xff6fb8),  // PINK
    Engine::Color::Hex(0xb893ff),  // PURPLE_LIGHT
    Engine::Color::Hex(0x7434c4),  // PURPLE_DARK
    Engine::Color::Hex(0x2350d8),  // BLUE_DARK
    Engine::Color::Hex(0x3fc8f4),  // BLUE_LIGHT
    Engine::Color::Hex(0x169447),  // GREEN_DARK
    Engine::Color::Hex(0x92e04a),  // GREEN_LIGHT
    Engine::Color::Hex(0x3b3e4d),  // BLACK
};
constexpr std::array<BlockPalette::Symbol, kBlockColorCount> kSymbols = {
    BlockPalette::Symbol::Circle,  BlockPalette::Symbol::Star,    BlockPalette::Symbol::Crescent,
    BlockPalette::Symbol::Triangle, BlockPalette::Symbol::Bolt,   BlockPalette::Symbol::Heart,
    BlockPalette::Symbol::Sparkle, BlockPalette::Symbol::Diamond, BlockPalette::Symbol::Bowtie,
    BlockPalette::Symbol::Square,  BlockPalette::Symbol::Drop,    BlockPalette::Symbol::Hexagon,
    BlockPalette::Symbol::Arrow,   BlockPalette::Symbol::Plus,
};
size_t Index(C c) {
    auto i = static_cast<size_t>(c);
    return i < kPaints.size() ? i : 0;
}
}  // namespace

Engine::Color BlockPalette::Paint(BlockColor c) { return kPaints[Index(c)]; }
BlockPalette::Symbol BlockPalette::SymbolOf(BlockColor c) { return kSymbols[Index(c)]; }

Engine::Color BlockPalette::InkOn(BlockColor c) {
    Engine::Color p = Paint(c);
    float luma = 0.299f * p.r + 0.587f * p.g + 0.114f * p.b;
    return luma > 0.62f ? Engine::Color::Hex(0x2b2f3d) : Engine::Color::Hex(0xffffff);
}

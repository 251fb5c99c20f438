/*
 * Appends one text run to the draw list, with the font size scaled and the context's fade
 * multiplied into the colour's alpha.
 */
#include "Engine/UI/Text.h"

namespace Engine::UI {

void Text::Emit(UiDrawList& list, const UiGraphicContext& context) const {
    if (text.empty()) return;
    UiTextRun run;
    run.text = text;
    run.rect = context.windowRect;
    run.fontSize = fontSize * context.fontScale;
    run.color = color;
    run.color.a *= context.alpha;
    run.alignment = alignment;
    run.bold = bold;
    run.clip = context.clip;
    list.commands.emplace_back(std::move(run));
}

}  // namespace Engine::UI

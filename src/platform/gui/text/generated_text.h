/*
 * Copies a text generator's results into objects that scripts can read. The constructor of
 * GeneratedText walks the characters and lines once and wraps each in an object of its own, in the
 * generator's order. Nothing refers back to the generator, so later changes there do not show
 * here.
 */
#pragma once

#include "platform/gui/text/text_generator.h"

namespace parlour {

class GeneratedCharacter final : public Object {
  PARLOUR_CLASS(GeneratedCharacter, Object, "Engine.GeneratedCharacter") {
    type.Field("cursor", &Self::cursor, kScript).Field("width", &Self::width, kScript);
  }

  // Takes the values out of the placed character, so that it need not outlive this call.
  explicit GeneratedCharacter(const PlacedCharacter& placed) : cursor(placed.cursor), width(placed.width) {}

  Vector2 cursor;
  float width;
};

class GeneratedLine final : public Object {
  PARLOUR_CLASS(GeneratedLine, Object, "Engine.GeneratedLine") {
    type.Field("start", &Self::start, kScript)
        .Field("top", &Self::top, kScript)
        .Field("height", &Self::height, kScript);
  }

  explicit GeneratedLine(const PlacedLine& placed) : start(placed.start), top(placed.top), height(placed.height) {}

  int start;
  float top;
  float height;
};

/// A copy of what a text generator has placed, for scripts.
class GeneratedText final : public Object {
  PARLOUR_CLASS(GeneratedText, Object, "Engine.GeneratedText") {
    type.Field("characters", &Self::characters, kScript).Field("lines", &Self::lines, kScript);
  }

  explicit GeneratedText(const TextGenerator& generator) {
    // Costs an object apiece: 200 characters on 3 lines make 203, besides this one.
    for (const PlacedCharacter& placed : generator.Characters()) characters.push_back(New<GeneratedCharacter>(placed));
    for (const PlacedLine& placed : generator.Lines()) lines.push_back(New<GeneratedLine>(placed));
  }

  std::vector<Ref<GeneratedCharacter>> characters;
  std::vector<Ref<GeneratedLine>> lines;
};

}  // namespace parlour

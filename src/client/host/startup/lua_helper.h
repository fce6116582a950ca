#pragma once

#include "platform/meta/describe.h"

namespace parlour {

class LuaHelper {
  PARLOUR_STATIC_CLASS(LuaHelper, "LuaHelper");

  /// Of layer names joined by ",".
  static int GetLayerMask(std::string_view names);
  /// In degrees.
  static float GetAngle(float p1x, float p1y, float p2x, float p2y);
  /// The host's objects end with their last reference, so this collects the references that the scripts have dropped.
  static void GCCollect();
  /// Eight hexadecimal digits: red, green, blue, alpha. What follows them is ignored.
  static Color StringToColor(std::string_view text);
};

class CMasterTool {
  PARLOUR_STATIC_CLASS(CMasterTool, "CMasterTool");

  /// White for a text that is no colour.
  static Color StrToColor(std::string_view text);
  /// A missing file is created empty.
  static std::string LoadFile(const std::string& path);
  /// Only replaces a file that exists.
  static void SaveFile(const std::string& path, std::string_view text);
};

}  // namespace parlour

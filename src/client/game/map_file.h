#pragma once

#include "client/game/map_data.h"

// A map file is an object stream (object_stream.h) of one MapData with its cells.

namespace parlour {

inline constexpr size_t kMaxMapStreamSize = 16 << 20;

/// None when the stream's root is something else. Throws when it is no stream, or a MapData of another shape.
Ref<MapData> ReadMapStream(std::string_view bytes);
std::string WriteMapStream(const MapData& map);

}  // namespace parlour

#pragma once

namespace tolm {

// The six panels, numbered as the digit keys that select them.
enum class PanelId { Wire = 1, Stub = 2, Loop = 3, Spiral = 4, Coil1 = 5, Coil2 = 6 };

}  // namespace tolm

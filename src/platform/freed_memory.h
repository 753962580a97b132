#pragma once

// Hands the memory the program has freed back to the system. After a large page the
// allocator keeps its freed blocks for reuse; the program would stay that large.
namespace FreedMemory {
void giveBack();
}

#pragma once

namespace engine {

/// Gives every large block a mapping of its own, so that freeing it hands it straight back to the system.
/// Pictures are decoded into such blocks, and a driver that draws in software keeps its textures in them;
/// mixed in with small ones they would keep what a scene once needed resident after it is gone. Call it
/// once, before anything is loaded.
void MapLargeBlocksApart();

/// Hands back to the system the memory that has been freed but that the allocator still holds: for after a
/// scene is unloaded, when much has just been freed at once.
void ReturnFreedMemory();

} // namespace engine

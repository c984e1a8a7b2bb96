#pragma once

namespace engine {

/// Gives every large block a mapping of its own, so that freeing it hands it straight back to the system.
/// Pictures are decoded into such blocks, and a driver that draws in software keeps its textures in them;
/// mixed in with small ones they would keep what a scene once needed resident after it is gone. Call it
/// once, before anything is loaded.
void MapLargeBlocksApart();

/// Hands back to the system the memory that has been freed but that the allocator still holds: for when much
/// has just been freed at once, as when a scene is unloaded or a battle is over. It takes a few milliseconds
/// at most.
void ReturnFreedMemory();

} // namespace engine

#pragma once

// Hands memory the allocator holds free back to the system. After a list
// of many items is emptied or a conversion run ends, glibc keeps the freed
// pages in its arenas (hundreds of megabytes after a run) until asked.
namespace FreedMemory {

// Asks for it on a pool thread: trimming a large heap takes a while and
// the GUI thread does not wait for it.
void giveBack();
// Requests since start-up (for tests).
int requests();

} // namespace FreedMemory

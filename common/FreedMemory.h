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

// Caps the allocator's arenas, before the threads start. Every probe,
// thumbnail and decoder thread otherwise gets an arena of its own, whose
// pages a few live objects keep from ever being given back: after a
// parallel import of 100 1080p files, 2.9 MB an item stayed after a trim,
// 0.55 MB with two arenas and 0.59 MB with four. Too few, and the import's
// seven workers share the GUI thread's arena: with four, a thousand rows
// cost the GUI thread 2.0 ms each, a fifth of it waiting on the
// allocator's lock; with six, 1.6 ms, and 185 KB an item either way
// (twelve kept 220 KB).
void limitArenas();

} // namespace FreedMemory

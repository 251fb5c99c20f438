#pragma once
// The last step of every durable save. On the desktop a save is safe once
// its file is flushed and renamed into place, which the writer does itself.
// In the browser the files live in memory and are copied into the page's
// IndexedDB: a save has reached the disk only when that copy has finished,
// and the page is told when it has.
namespace Engine::SaveSync {

// Called after a save's file is written, flushed and renamed.
void Commit();

}  // namespace Engine::SaveSync

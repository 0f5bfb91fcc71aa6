// The note that keeps pages whole across a kill: the kernel may stop even one write of a page
// part-way when the process is killed (a write of many memory pages checks for a fatal signal
// between them). Before its write the writer notes, beside the file, the file's length before and
// after the page; the note goes when the page is whole. The next writer, under the same lock,
// finds a note left behind and cuts a page that stopped between the two lengths off again, so
// that no page starts inside another's unclosed table.
//
//   NotePageStart(path, before, after);  // then the write, the sync
//   ForgetPage(path);
//   ...
//   TakeBackCutPage(file, path);         // the next writer, holding the lock
#pragma once

#include <string>

namespace ortivo {

// The note's name: the file's own with a dot before it and ".pending" after it, in its folder.
std::string PageNotePath(const std::string& path);

// Writes the note whole (a temporary file renamed over it). False when it cannot be written.
bool NotePageStart(const std::string& path, long long before, long long after);

// Removes the note.
void ForgetPage(const std::string& path);

// With the file's lock held: a note left behind by a writer that was killed cuts its piece off the
// open file (when the file's length lies between the note's two), and goes.
void TakeBackCutPage(int file, const std::string& path);

}  // namespace ortivo

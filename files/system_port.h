// The port of the operating system: every call that differs between POSIX and Windows, each in one
// small function. system_port_posix.cpp and system_port_windows.cpp hold the two systems' bodies;
// the build takes one of them, and no other file asks which system it runs on.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

namespace ortivo {

// ---- The program and its process ----

// True where the program has a window to start without a command; the Windows build is the
// command line alone.
bool HasWindowProgram();

// On Windows the console shows UTF-8, the program's text, and the standard input, output and error
// carry the bytes as given (binary mode: no CR added before LF), as on POSIX; elsewhere nothing.
void UseUtf8StandardStreams();

// A write beyond the file-size limit then fails with an error, like a full disk, instead of
// ending the process with SIGXFSZ in the middle of a row.
void IgnoreFileSizeSignal();

int ProcessId();

// True when no process has the id any more (a run that was killed); a process of another user, or
// one the system cannot tell about, counts as alive.
bool ProcessIsGone(int process);

// The folder the program's file lies in, with its closing separator; empty when it is unknown.
std::string ProgramFolder();

// Runs the program in place of this process, with the arguments (ended by a null); returns only
// when that fails, with errno set.
void ReplaceProcess(const std::string& program, char* argv[]);

// ---- The user's settings and clock ----

// The user's home folder: HOME, else the password database's entry of the user (USERPROFILE on
// Windows); empty when neither names one.
std::string UserHomeFolder();

// The folder of the report page: "C:\Ortivo\" on Windows, the folder Ortivo in the user's home
// folder elsewhere; always with its closing separator.
std::string SystemReportFolder();

// The system's folder of tzdata's zone files with its closing separator: /usr/share/zoneinfo/, and
// on Windows, which has none, the folder zoneinfo beside the program, which the Windows build
// ships.
std::string SystemZoneInfoFolder();

// The text of the decimal separator of the user's regional settings (LC_ALL, LC_NUMERIC or LANG;
// the user's default locale on Windows), in UTF-8; empty when there is none. The process's own
// locale is never changed.
std::string RegionalDecimalText();

// The local calendar time of the moment, in the local time zone (TZ).
std::tm LocalTimeOf(std::time_t moment);

// ---- Paths and folders ----

// The separators of a path's parts.
extern const char PathSeparators[];

// The path from the root, its bytes as given: a relative path is put after the current folder.
// The path itself when the current folder is unknown.
std::string AbsolutePath(const std::string& path);

// True when the path names an existing directory entry; a folder may be named with its closing
// separator. Never throws: every failure of the look-up counts as missing. The path's bytes go to
// the system as given (on Windows in the process's UTF-8 code page), never through a converter.
bool EntryExists(const std::string& path);

// True when the path names a folder.
bool IsFolder(const std::string& path);

// Makes the folder, with the mode 0777 less the umask. False when it cannot be made (errno tells).
bool MakeFolder(const std::string& path);

// The names in the folder (without "." and ".."); none when it cannot be read.
std::vector<std::string> FolderNames(const std::string& folder);

enum class NamedFile {
  Missing,   // no entry of that name: a file made there gets it
  Found,     // an entry, a symbolic link's final target in place of the link
  Dangling,  // a symbolic link to nothing
  Loop,      // symbolic links that lead round in a circle
  Failed,    // the look-up failed (a file where a folder should be, no access)
};

// What the path names, and in target the path of the entry itself: a symbolic link's final target
// (the file that is written and replaced, so that the link stays), else the path as given.
NamedFile FinalTarget(const std::string& path, std::string& target);

// ---- Open files ----

enum class FileLock {
  Taken,        // this descriptor now holds the file's exclusive lock
  Busy,         // another descriptor holds it
  Unsupported,  // the file system keeps no such locks
};

// An advisory exclusive lock on the whole open file (flock), without waiting. It lasts until the
// descriptor is closed.
FileLock TryLockFile(int file);

enum class FileKind {
  Ordinary,  // a file on a disk
  Stream,    // a device or a named pipe: written in place, never cut or synced
  Other,     // a folder, a socket
};

// What a file put in another's place keeps of it: its permission bits and its owner.
struct FileKeeping {
  int mode = 0;
  long long user = -1;  // none where files have no owner
  long long group = -1;
};

// What the open file is; the length of an ordinary file in size, its bits and owner in kept.
FileKind KindOfFile(int file, long long& size, FileKeeping& kept);

// An existing entry for writing: an ordinary file for reading and writing, a device or a named
// pipe for writing alone, opened without waiting (a pipe without a reader fails at once), then
// set to wait for room as a write does. A descriptor, or -1.
int OpenExisting(const std::string& path);

// A new file that nobody else has opened (O_EXCL), for reading and writing, in binary mode, with
// the mode less the umask; a descriptor, or -1 with errno EEXIST when the name is taken by
// anything (a file, a link, a pipe).
int CreateNewFile(const std::string& path, int mode);

// True when the path still names the open file: no other program has removed or replaced it
// since it was opened. Windows cannot remove an open file, so it always does there.
bool NamesOpenFile(const std::string& path, int file);

// Up to count bytes of the open file from its offset on; the count read (0 at its end), or -1.
long long ReadFrom(int file, long long offset, char* bytes, std::size_t count);

// The count of bytes written (possibly fewer than asked), or -1 with errno set.
long long SystemWrite(int file, const char* bytes, std::size_t count);

// Gives the open file the owner, where this process may (root, or a group of its own), and the
// permission bits, whatever the umask; nothing where files have neither. False when the bits fail.
bool KeepAs(int file, const FileKeeping& kept);

// The file's data on the disk (fsync).
bool SyncFile(int file);

bool CloseFile(int file);

// Closes the file and removes its name, so that the file is gone: on POSIX the name goes first,
// while the descriptor still holds the file's lock; Windows removes no open file, so there the file
// is closed first (and stays where another program holds it open).
bool CloseAndRemove(int file, const std::string& path);

void RemoveFile(const std::string& path);

// Removes the ordinary file when no one holds it open under its lock (a leftover of a run that
// was killed); a link, a pipe or a file in use stays.
void RemoveUnusedFile(const std::string& path);

// A file for reading, opened without waiting (a named pipe without a writer would hold the call);
// a descriptor, or -1 with errno set (ELOOP for a circle of links).
int OpenForReading(const std::string& path);

// Renames from over to, replacing it in one step.
bool RenameOver(const std::string& from, const std::string& to);

// True where a file can be renamed over while a program holds it open (POSIX); Windows refuses.
bool RenamesOverOpenFiles();

}  // namespace ortivo

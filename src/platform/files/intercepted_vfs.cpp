#include "platform/files/intercepted_vfs.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/files.h"

namespace tessaly::platform {
namespace {

constexpr char kName[] = "tessaly-intercepted";

/// Ours first, and the system's own file in the space that SQLite gives beyond it.
struct File {
  sqlite3_file base;
  sqlite3_file* real;
  /// SQLite keeps the name while the file is open. Null for a temporary file.
  const char* path;
  /// Its shared memory has been opened.
  bool hasShm;
  /// The bytes of the shared-memory file that had room on the disk: those it held as it was
  /// opened, and those it has grown by since.
  sqlite3_int64 shmRoom;
};

/// The shared memory grows a page of the system's at a time.
constexpr sqlite3_int64 kShmPage = 4096;

File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
sqlite3_file* RealOf(sqlite3_file* file) { return Of(file).real; }
const sqlite3_io_methods& RealMethods(sqlite3_file* file) { return *RealOf(file)->pMethods; }
sqlite3_vfs* RealOf(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

/// Where SQLite puts its temporary files, which have no name of their own.
Path TemporaryFolder() {
  std::error_code unknown;
  Path folder = std::filesystem::temp_directory_path(unknown);
  return unknown ? Path("/tmp") : folder;
}

/// Nothing may unwind through SQLite's C code, so whatever the interceptor throws is a refusal.
bool Refused(const Path& path) {
  try {
    InterceptWrite(path);
    return false;
  } catch (...) {
    return true;
  }
}

bool Refused(const char* path) { return Refused(path ? Path(path) : TemporaryFolder()); }

/// A new file takes an entry in its folder, which a disk without a free page may still give.
bool RefusesNewFile(const char* path) { return Refused(Path(path).parent_path()); }

/// Leaves the shared-memory file as SQLite does where the disk refuses its next page: made, with
/// the three bytes that it gives the file as it takes it, and as long as the pages it could take.
int Unsized(const std::string& path, sqlite3_int64 room) {
  const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (file < 0) return SQLITE_IOERR_SHMOPEN;
  struct stat status{};
  constexpr sqlite3_int64 kReset = 3;
  if (fstat(file, &status) == 0) {
    (void)ftruncate(file, std::max({sqlite3_int64{status.st_size}, room, kReset}));
  }
  close(file);
  return SQLITE_IOERR_SHMSIZE;
}

// A file's operations. Those that need room on the disk ask the interceptor first.

int Close(sqlite3_file* file) { return RealMethods(file).xClose(RealOf(file)); }

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  return RealMethods(file).xRead(RealOf(file), buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  if (Refused(Of(file).path)) return SQLITE_FULL;
  return RealMethods(file).xWrite(RealOf(file), buffer, amount, offset);
}

/// Only growing a file takes room.
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  sqlite3_int64 now = 0;
  if (RealMethods(file).xFileSize(RealOf(file), &now) == SQLITE_OK && size > now &&
      Refused(Of(file).path)) {
    return SQLITE_FULL;
  }
  return RealMethods(file).xTruncate(RealOf(file), size);
}

int Sync(sqlite3_file* file, int flags) { return RealMethods(file).xSync(RealOf(file), flags); }

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return RealMethods(file).xFileSize(RealOf(file), size);
}

int Lock(sqlite3_file* file, int level) { return RealMethods(file).xLock(RealOf(file), level); }

int Unlock(sqlite3_file* file, int level) { return RealMethods(file).xUnlock(RealOf(file), level); }

int CheckReservedLock(sqlite3_file* file, int* result) {
  return RealMethods(file).xCheckReservedLock(RealOf(file), result);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
  return RealMethods(file).xFileControl(RealOf(file), operation, argument);
}

int SectorSize(sqlite3_file* file) { return RealMethods(file).xSectorSize(RealOf(file)); }

int DeviceCharacteristics(sqlite3_file* file) {
  return RealMethods(file).xDeviceCharacteristics(RealOf(file));
}

/// The shared memory of the write-ahead log is a file beside the store. Making it takes an entry
/// in the folder, and growing it a page at a time takes room, as each page is written. One that is
/// there already keeps the room of the pages it has, which SQLite empties and fills again as it
/// opens it.
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
  *memory = nullptr;
  if (RealMethods(file).iVersion < 2) return SQLITE_IOERR_SHMMAP;
  File& ours = Of(file);
  // A temporary file has none.
  if (ours.path) {
    const std::string path = std::string(ours.path) + "-shm";
    if (!ours.hasShm) {
      struct stat status{};
      const bool there = stat(path.c_str(), &status) == 0;
      if (!there && RefusesNewFile(path.c_str())) return SQLITE_IOERR_SHMOPEN;
      ours.shmRoom = there ? status.st_size / kShmPage * kShmPage : 0;
      ours.hasShm = true;
    }
    const sqlite3_int64 needed = sqlite3_int64{region + 1} * size;
    for (; extend && ours.shmRoom < needed; ours.shmRoom += kShmPage) {
      if (Refused(path.c_str())) return Unsized(path, ours.shmRoom);
    }
  }
  return RealMethods(file).xShmMap(RealOf(file), region, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return RealMethods(file).xShmLock(RealOf(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) { RealMethods(file).xShmBarrier(RealOf(file)); }

int ShmUnmap(sqlite3_file* file, int deleteFlag) {
  return RealMethods(file).xShmUnmap(RealOf(file), deleteFlag);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** memory) {
  *memory = nullptr;
  if (RealMethods(file).iVersion < 3) return SQLITE_OK;
  return RealMethods(file).xFetch(RealOf(file), offset, amount, memory);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* memory) {
  if (RealMethods(file).iVersion < 3) return SQLITE_OK;
  return RealMethods(file).xUnfetch(RealOf(file), offset, memory);
}

constexpr sqlite3_io_methods kFileMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

// The file system's operations. Making a file takes room; the rest is the system's.

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  File& ours = Of(file);
  ours.base.pMethods = nullptr;
  ours.real = reinterpret_cast<sqlite3_file*>(&ours + 1);
  ours.path = name;
  ours.hasShm = false;
  ours.shmRoom = 0;
  struct stat status{};
  if (name && (flags & SQLITE_OPEN_CREATE) && stat(name, &status) != 0 && RefusesNewFile(name)) {
    return SQLITE_CANTOPEN;
  }
  const int result = RealOf(vfs)->xOpen(RealOf(vfs), name, ours.real, flags, outFlags);
  // SQLite closes a file whose methods are set, also after a failure.
  if (ours.real->pMethods) ours.base.pMethods = &kFileMethods;
  return result;
}

int Delete(sqlite3_vfs* vfs, const char* name, int syncFolder) {
  return RealOf(vfs)->xDelete(RealOf(vfs), name, syncFolder);
}

int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
  return RealOf(vfs)->xAccess(RealOf(vfs), name, flags, result);
}

int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  return RealOf(vfs)->xFullPathname(RealOf(vfs), name, size, out);
}

void* DlOpen(sqlite3_vfs* vfs, const char* name) { return RealOf(vfs)->xDlOpen(RealOf(vfs), name); }

void DlError(sqlite3_vfs* vfs, int size, char* message) {
  RealOf(vfs)->xDlError(RealOf(vfs), size, message);
}

void (*DlSym(sqlite3_vfs* vfs, void* library, const char* symbol))(void) {
  return RealOf(vfs)->xDlSym(RealOf(vfs), library, symbol);
}

void DlClose(sqlite3_vfs* vfs, void* library) { RealOf(vfs)->xDlClose(RealOf(vfs), library); }

int Randomness(sqlite3_vfs* vfs, int size, char* out) {
  return RealOf(vfs)->xRandomness(RealOf(vfs), size, out);
}

int Sleep(sqlite3_vfs* vfs, int microseconds) {
  return RealOf(vfs)->xSleep(RealOf(vfs), microseconds);
}

int CurrentTime(sqlite3_vfs* vfs, double* now) {
  return RealOf(vfs)->xCurrentTime(RealOf(vfs), now);
}

int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
  return RealOf(vfs)->xGetLastError(RealOf(vfs), size, out);
}

int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now) {
  return RealOf(vfs)->xCurrentTimeInt64(RealOf(vfs), now);
}

}  // namespace

const char* InterceptedFileSystem() {
  static std::once_flag registered;
  std::call_once(registered, [] {
    static sqlite3_vfs vfs{};
    sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
    vfs = {
        .iVersion = 2,
        .szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile,
        .mxPathname = real->mxPathname,
        .zName = kName,
        .pAppData = real,
        .xOpen = Open,
        .xDelete = Delete,
        .xAccess = Access,
        .xFullPathname = FullPathname,
        .xDlOpen = DlOpen,
        .xDlError = DlError,
        .xDlSym = DlSym,
        .xDlClose = DlClose,
        .xRandomness = Randomness,
        .xSleep = Sleep,
        .xCurrentTime = CurrentTime,
        .xGetLastError = GetLastError,
        .xCurrentTimeInt64 = CurrentTimeInt64,
    };
    sqlite3_vfs_register(&vfs, /*makeDflt=*/0);
  });
  return kName;
}

}  // namespace tessaly::platform

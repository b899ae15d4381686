#pragma once

namespace tessaly::platform {

/// The name of an SQLite file system that is the system's own, except that the write interceptor
/// (`WriteInterceptor`) sees each write before it happens, as it sees every other write of the
/// process, and can refuse it as a full disk would. Making a file is shown as a write to its
/// folder, which gains an entry; growing one, the shared-memory file a page at a time, as a write
/// to the file, so that an interceptor can stand for a disk that still names new files but fills
/// none, where SQLite makes the shared-memory file and then cannot give it its size. A temporary
/// file, which SQLite makes without a name, is shown as the system's temporary folder (`TMPDIR`,
/// else `/tmp`), so that a full disk there can refuse it too. Registered on first use. Any thread.
const char* InterceptedFileSystem();

}  // namespace tessaly::platform

#pragma once

namespace tessaly::platform {

/// The name of an SQLite file system that is the system's own, except that the write interceptor
/// (`WriteInterceptor`) sees each write before it happens, as it sees every other write of the
/// process, and can refuse it as a full disk would. A temporary file, which SQLite makes without a
/// name, is shown to the interceptor as the system's temporary folder (`TMPDIR`, else `/tmp`), so
/// that a full disk there can refuse it too. Registered on first use. Any thread.
const char* InterceptedFileSystem();

}  // namespace tessaly::platform

#pragma once

namespace tessaly::platform {

/// The name of an SQLite file system that is the system's own, except that the write interceptor
/// (`WriteInterceptor`) sees each write before it happens, as it sees every other write of the
/// process, and can refuse it as a full disk would. Registered on first use. Any thread.
const char* InterceptedFileSystem();

}  // namespace tessaly::platform

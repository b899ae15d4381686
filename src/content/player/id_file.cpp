/*
 * Keeps picture ids in one file, encoded as a set or a list according to the format chosen at
 * construction. Loading turns trouble into an empty result, while saving hands its task to the
 * caller.
 */
#include "content/player/id_file.h"

#include "engine/core/log.h"
#include "frame/framework.h"
#include "frame/services/file_service.h"
#include "platform/formats/nrbf.h"

namespace tessaly::content {

namespace nrbf = platform::nrbf;

IdFile::IdFile(const std::string& name, Format format)
    : _file(fmt::format("{}/{}.data", Framework::Service<FileService>().saveRoot(), name)),
      _format(format) {}

PictureIds IdFile::Load() const {
  try {
    const std::optional<Bytes> bytes = _file.Read();
    if (!bytes || bytes->empty()) return {};
    // Only bytes that fail to decode get the file set aside; a failed read is just logged by the
    // outer handler.
    try {
      return _format == Format::Set ? nrbf::ReadStringSet(*bytes) : nrbf::ReadStringList(*bytes);
    } catch (const platform::FormatError& error) {
      Log::Exception(error);
      SetAside(path());
    }
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
  return {};
}

Task<> IdFile::Save(const PictureIds& ids) const {
  return _file.Write(_format == Format::Set ? nrbf::WriteStringSet(ids)
                                            : nrbf::WriteStringList(ids));
}

}  // namespace tessaly::content

/*
 * Carries one play record's work over to another, which stays attached to its own picture.
 */
#include "content/pictures/picture_play_record.h"

#include "content/pictures/picture_data.h"

namespace tessaly::content {

void PicturePlayRecord::Copy(const PicturePlayRecord& source, bool overwriteData) {
  // The assignment below also replaces the back pointer, so it is held here and restored.
  const PicturePtr picture = data();
  *this = source;
  _data = picture;

  picture->localZipVersion = source.data()->localZipVersion;
  if (overwriteData) picture->Copy(*source.data());
}

}  // namespace tessaly::content

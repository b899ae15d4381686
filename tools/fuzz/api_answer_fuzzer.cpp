// The content server's answers, as far as the pictures, banners and categories made from them.

#include "content/api/answers.h"
#include "content/pictures/url.h"
#include "content/storage/decode_error.h"
#include "sample/catalogue.h"
#include "tools/fuzz/harness.h"

namespace tessaly::fuzz {
namespace {

using content::JsonCodec;

void ReadLaunch(ByteView input) {
  const auto answer = JsonCodec<content::LaunchAnswer>::Decode(input);
  if (answer) content::ConvertLaunchAnswer(*answer);
}

void ReadList(ByteView input) {
  const auto answer = JsonCodec<content::LevelListAnswer>::Decode(input);
  if (!answer) return;
  for (const PicturePtr& picture : content::ConverElements(answer->data).pictures) {
    // An id names one visible file in its folder, and an address never a file on this device.
    Check(platform::Path(picture->id.c_str()).filename() == picture->id);
    Check(!picture->id.empty() && !picture->id.starts_with('.'));
    Check(!content::RemoteUrl(picture->thumbnailImageAddress.value_or("")).isLocal());
  }
}

}  // namespace

std::vector<Bytes> Seeds() {
  const sample::Catalogue catalogue("https://pictures.example");
  return {BytesOf(catalogue.Launch()), BytesOf(catalogue.LookUp({"starter-1"})),
          BytesOf(catalogue.LookUp({})),
          BytesOf(catalogue.Daily(std::chrono::year(2024) / 3 / 7, {.offset = 0, .limit = 3}))};
}

void Read(ByteView input) {
  Accepts<content::DecodeError>([input] { ReadLaunch(input); });
  Accepts<content::DecodeError>([input] { ReadList(input); });
}

}  // namespace tessaly::fuzz

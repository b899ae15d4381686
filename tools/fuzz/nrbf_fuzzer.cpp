// The registry, the gallery's lists and the indexes of the two caches.

#include "platform/formats/format_error.h"
#include "platform/formats/nrbf.h"
#include "tools/fuzz/harness.h"

namespace tessaly::fuzz {
namespace {

namespace nrbf = platform::nrbf;

/// What has been read comes back the same when it is written and read again.
void ReadAs(auto read, auto write, ByteView input) {
  decltype(read(input)) elements;
  if (!Accepts<platform::FormatError>([&] { elements = read(input); })) return;
  Check(read(write(elements)) == elements);
}

}  // namespace

std::vector<Bytes> Seeds() {
  const std::vector<std::string> ids{"starter-1", "", "花", std::string(200, 'x'), "mandala-7"};
  return {nrbf::WriteStringSet({}),  nrbf::WriteStringSet(ids),
          nrbf::WriteIntSet({}),     nrbf::WriteIntSet({0, -1, 371857150}),
          nrbf::WriteStringList({}), nrbf::WriteStringList(ids)};
}

void Read(ByteView input) {
  ReadAs(nrbf::ReadStringSet, nrbf::WriteStringSet, input);
  ReadAs(nrbf::ReadIntSet, nrbf::WriteIntSet, input);
  ReadAs(nrbf::ReadStringList, nrbf::WriteStringList, input);
}

}  // namespace tessaly::fuzz

#include "platform/desktop/message_box.h"

#include <SDL.h>

namespace tessaly::platform {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::size_t Columns(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text) count += IsContinuation(byte) ? 0 : 1;
  return count;
}

/// The bytes of the first `columns` characters.
std::size_t BytesOf(std::string_view text, std::size_t columns) {
  std::size_t end = 0;
  for (std::size_t seen = 0; end < text.size(); ++end) {
    if (!IsContinuation(text[end]) && seen++ == columns) break;
  }
  return end;
}

/// The bytes up to and with the last '/' among the first `room` characters of a word, or 0 if
/// there is none but one that begins it.
std::size_t AfterSlash(std::string_view word, std::size_t room) {
  const std::size_t slash = word.substr(0, BytesOf(word, room)).rfind('/');
  return slash != word.npos && slash > 0 ? slash + 1 : 0;
}

/// Greedy, one line of the text: words go on a line while they fit. A word longer than a whole
/// line, such as a path, begins where the line has room for it up to a '/', and goes on over
/// lines that each end after a '/', or where a line ends if it has none.
void WrapLine(std::string_view line, std::size_t columns, std::string& out) {
  std::size_t used = 0;
  bool first = true;
  const auto newLine = [&] {
    out += '\n';
    used = 0;
  };
  while (!line.empty()) {
    const std::size_t space = line.find(' ');
    std::string_view word = line.substr(0, space);
    line = space == line.npos ? std::string_view() : line.substr(space + 1);
    if (!first) {
      const std::size_t room = used < columns ? columns - used - 1 : 0;
      const std::size_t length = Columns(word);
      if (length <= room || (length > columns && AfterSlash(word, room) > 0)) {
        out += ' ';
        ++used;
      } else {
        newLine();
      }
    }
    first = false;
    while (used + Columns(word) > columns) {
      std::size_t cut = AfterSlash(word, columns - used);
      if (cut == 0) {
        if (used > 0) {
          newLine();
          continue;
        }
        cut = BytesOf(word, columns);
      }
      out += word.substr(0, cut);
      word.remove_prefix(cut);
      newLine();
    }
    out += word;
    used += Columns(word);
  }
}

}  // namespace

std::string WrapLines(std::string_view text, std::size_t columns) {
  std::string out;
  for (std::size_t begin = 0;;) {
    const std::size_t end = text.find('\n', begin);
    WrapLine(text.substr(begin, end - begin), columns, out);
    if (end == text.npos) return out;
    out += '\n';
    begin = end + 1;
  }
}

bool ShowErrorWindow(const std::string& title, const std::string& message) {
  const std::string wrapped = WrapLines(message, kErrorWindowColumns);
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped.c_str(), nullptr) ==
         0;
}

}  // namespace tessaly::platform

#include "platform/desktop/message_box.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <SDL.h>

namespace tessaly::platform {
namespace {

/// A range of code points, both ends included.
struct Span {
  char32_t first;
  char32_t last;
};

/// Marks that sit on the character before them and take no column of their own: combining marks,
/// the zero-width spaces and joiners, variation selectors, and the vowels and finals of Hangul
/// that a font joins to the syllable's start.
constexpr Span kZeroWidth[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A}, {0x064B, 0x065F},
    {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x1160, 0x11FF}, {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF}, {0x200B, 0x200F}, {0x2060, 0x2064}, {0x20D0, 0x20FF}, {0x302A, 0x302D},
    {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF}, {0xE0100, 0xE01EF},
};

/// What East Asian scripts and their punctuation, the full-width forms and the pictographs take:
/// two columns. A character that the table misses is counted as one.
constexpr Span kDoubleWidth[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},
    {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},
    {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},
    {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},
    {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},
    {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x2E80, 0x303E},
    {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
    {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},
    {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4},
    {0x17000, 0x18CFF}, {0x1B000, 0x1B2FF}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F251}, {0x1F300, 0x1F64F},
    {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F90C, 0x1F9FF}, {0x1FA70, 0x1FAFF},
    {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

template <std::size_t size>
bool Among(char32_t code, const Span (&spans)[size]) {
  const Span* after = std::upper_bound(std::begin(spans), std::end(spans), code,
                                       [](char32_t c, const Span& span) { return c < span.first; });
  return after != std::begin(spans) && code <= (after - 1)->last;
}

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// The code point of the UTF-8 sequence that begins at `at`, and its length in bytes. A byte that
/// begins no whole sequence stands for itself, one column wide.
std::pair<char32_t, std::size_t> CodeAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (length == 1 || at + length > text.size()) return {lead, 1};
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(text[at + i])) return {lead, 1};
    code = code << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  }
  return {code, length};
}

std::size_t ColumnsOf(char32_t code) {
  if (code < 0x300) return 1;
  if (Among(code, kZeroWidth)) return 0;
  return Among(code, kDoubleWidth) ? 2 : 1;
}

std::size_t Columns(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto [code, length] = CodeAt(text, at);
    count += ColumnsOf(code);
    at += length;
  }
  return count;
}

/// The bytes of the longest start of the text that takes at most `columns`, with the marks that
/// sit on its last character. At least one character, so that a line always moves on.
std::size_t BytesOf(std::string_view text, std::size_t columns) {
  std::size_t end = 0;
  for (std::size_t used = 0; end < text.size();) {
    const auto [code, length] = CodeAt(text, end);
    const std::size_t width = ColumnsOf(code);
    if (used + width > columns && end > 0) break;
    used += width;
    end += length;
  }
  return end;
}

/// The bytes up to and with the last '/' within the first `room` columns of a word, or 0 if there
/// is none but one that begins it.
std::size_t AfterSlash(std::string_view word, std::size_t room) {
  if (room == 0) return 0;
  const std::size_t slash = word.substr(0, BytesOf(word, room)).rfind('/');
  return slash != word.npos && slash > 0 && Columns(word.substr(0, slash + 1)) <= room ? slash + 1
                                                                                       : 0;
}

/// Greedy, one line of the text: words go on a line while they fit, with the spaces that the text
/// has between them; where a line is broken, those spaces are dropped, and so are spaces at the
/// end. A word longer than a whole line, such as a path, begins where the line has room for it up
/// to a '/', and goes on over lines that each end after a '/', or where a line ends if it has none.
void WrapLine(std::string_view line, std::size_t columns, std::string& out) {
  if (Columns(line) <= columns) {
    out += line;
    return;
  }
  std::size_t used = 0;
  // A break is written only before what follows it, so none ends a line or makes an empty one.
  bool broken = false;
  const auto put = [&](std::string_view text) {
    if (text.empty()) return;
    if (std::exchange(broken, false)) out += '\n';
    out += text;
    used += Columns(text);
  };
  const auto newLine = [&] {
    broken = true;
    used = 0;
  };
  const auto room = [&] { return used < columns ? columns - used : 0; };

  for (bool first = true; !line.empty(); first = false) {
    const std::size_t wordStart = std::min(line.find_first_not_of(' '), line.size());
    const std::string_view gap = line.substr(0, wordStart);
    line.remove_prefix(wordStart);
    const std::size_t wordEnd = std::min(line.find(' '), line.size());
    std::string_view word = line.substr(0, wordEnd);
    line.remove_prefix(wordEnd);
    if (word.empty()) break;

    const std::size_t length = Columns(word);
    if (first) {
      // An indentation stays where the first word fits beside it.
      if (gap.size() + length <= columns) put(gap);
    } else if (used == 0) {
      // The end of a long word has just broken the line.
    } else if (gap.size() + length <= room() || (length > columns && gap.size() < room() &&
                                                 AfterSlash(word, room() - gap.size()) > 0)) {
      put(gap);
    } else {
      newLine();
    }
    while (used + Columns(word) > columns) {
      std::size_t cut = AfterSlash(word, room());
      if (cut == 0) {
        if (used > 0) {
          newLine();
          continue;
        }
        cut = BytesOf(word, columns);
      }
      put(word.substr(0, cut));
      word.remove_prefix(cut);
      newLine();
    }
    put(word);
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

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaly::platform {

/// The most characters that a line of the error window holds. The desktop's window neither wraps
/// nor limits its width, so a long line would make it wider than the screen. At the 7 pixels of
/// the fixed font that it is drawn with, and even at 12, a line this long fits 1,024 pixels with
/// the window's margins.
inline constexpr std::size_t kErrorWindowColumns = 80;

/// The text with each line wrapped to `columns` columns, as a fixed font shows them: one to most
/// characters, two to those of East Asian scripts and to pictographs, none to a mark that sits on
/// the character before it. A line is broken between words where it can, else after a '/' of a
/// long path, else anywhere but inside a character or between one and its marks; one that is
/// wider than a whole line stands alone. The spaces where a line is broken are dropped, and so
/// are those at the end of a line that is wrapped, so that no line is wider than the window or
/// empty where the text had none; nothing else is added or dropped, and lines that fit stay as
/// they are.
std::string WrapLines(std::string_view text, std::size_t columns);

/// Tells the player why the game cannot go on, in a small window of the desktop's own with one
/// button, and returns once they have closed it. The message is wrapped to
/// `kErrorWindowColumns`. It needs neither a window of the game's nor a started SDL, so it serves
/// before the game's window opens. Where the desktop cannot show one (there is no display),
/// nothing is shown and it returns false at once. Main thread.
bool ShowErrorWindow(const std::string& title, const std::string& message);

}  // namespace tessaly::platform

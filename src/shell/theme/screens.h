#pragma once

// The skeletons that screens share. See builders.h for what goes into them.

#include "engine/layout/scroll_view.h"
#include "engine/scene/canvas_group.h"
#include "shell/fitting/fitters.h"
#include "shell/theme/builders.h"
#include "shell/widgets/gallery_view_header_background.h"

namespace tessaly::shell::ui {

/// The width for a column of content: the phone's width within the margins, and somewhat more, but
/// not all there is, on a screen that lies on its side.
float ColumnWidth();

/// From the side of the screen to the title of a main page.
float TitleMargin();

/// A group that covers the safe area. Its node has the `SafeAreaFitter`.
Node& SafeArea(Node& parent, const SafeAreaFitter::Settings& settings = {});

/// Colours the band above the safe area, and hides what scrolls into it from eye and finger. The
/// top of `parent` must be that of the safe area.
Node& StatusBarCover(Node& parent, Color color);

/// Colours all of `parent` and keeps touches from whatever lies behind it.
Image& Backdrop(Node& parent, Color color);

/// Has the node grow into place whenever it appears.
Node& PopIn(Node& node);

/// Two layers of soft waves along the top of the screen, and two along its bottom: the frame of
/// the screens on which the player waits.
struct WaveParts {
  Node& topBack;
  Node& topFront;
  Node& bottomBack;
  Node& bottomFront;
};

WaveParts Waves(Node& parent);

struct DialogParts {
  /// On the root, for fading all of it.
  CanvasGroup& group;
  Image& dim;
  Node& card;
};

/// Spreads `root` over its parent, dims it, and puts an empty card in the middle. The card passes
/// the messages of what is put on it to the root.
DialogParts Dialog(Node& root, float height, float width = theme::kDialogWidth);

/// A cross in the top right corner of a card, which asks the popup around it to close.
Button CloseButton(Node& card, std::string name);

struct PageParts {
  /// All that lies below the header, down to the edge of the screen.
  Node& body;
  /// Hidden until the view says that its list has scrolled.
  GalleryViewHeaderBackground& headerBackground;
  Node& header;
  Text& title;
  /// With `backCloses` it asks the popup around it to close. It is named after the root:
  /// "ShopBack".
  Node& back;
};

/// Spreads `root` over its parent as an opaque page with a header and a back button. The header and
/// the body pass messages on to the root.
PageParts Page(Node& root, const Words& title, bool backCloses = true);

struct ScrollParts {
  Node& viewport;
  Node& content;
  ScrollView& view;
};

/// A masked, touchable viewport with its scroll view. The content hangs from the top and spans the
/// width, or if it moves only sideways, hangs from the left and spans the height. It passes the
/// messages of what is put into it on to the viewport. The caller gives the content its length, and
/// the viewport a `ScrollRectAdapter` or a class derived from it.
ScrollParts ScrollArea(Node& parent, std::string name, const Placement& place,
                       const ScrollSettings& settings = {});

/// A vertical list, ready to use: what is added to its content lines up in a centred column.
ScrollParts ScrollList(Node& parent, std::string name, const Placement& place = Fill(),
                       float spacing = theme::kGap);

}  // namespace tessaly::shell::ui

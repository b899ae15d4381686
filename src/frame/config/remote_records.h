#pragma once

// The records of the remote configuration. Their field names are the keys of its JSON objects.

#include <string>

namespace tessaly::inline frame {

/// When the rating prompt appears.
struct Remote_ScoringGuide {
  int open = 1;
  std::string first_way = "finish";
  int first_time = 4;
  int less5 = 1;
  std::string next_way = "day";
  int next_time = 2;
};

struct Remote_FinishCount {
  int open = 1;
  int way = 1;
  int location = 1;
};

/// The defaults of the switches for colouring effects.
struct Remote_ColoringEffect {
  int open = 1;
  int color_open = 0;
  int brush_open = 1;
  int shock_open = 1;

  bool is_brush_open() const { return brush_open == 1; }
};

/// The offer of two hints for a video.
struct Remote_DoubleHintState {
  int way = 2;
  int wait_time = 8;
  int show_time = 60;
  int limit_time = 5;
  int pattern = 2;
};

/// When the premium and beginner offers appear.
struct Remote_IAPGuide {
  int premuim_open = 1;
  int beginner_open = 1;
  int premuim_first_time = 3;
  int beginner_first_time = 2;
  int premuim_next_day = 3;
  int beginner_next_day = 2;
  int premuim_next_time = 3;
  int beginner_next_time = 2;
};

/// The gift that appears during play.
struct Remote_GiftShow {
  int open = 1;
  int region = 1;
  int rate = 60;
  int first_pics = 3;
};

/// The shop button of the navigation bar.
struct Remote_IAPIconShow {
  int open = 1;
  /// Each decimal digit names a main page that shows it.
  int page = 23;
};

/// The prompt to keep colouring, on leaving a picture.
struct Remote_RetainShow {
  int open = 1;
  int rate = 5;
};

struct Remote_WhichTestPlace {
  int testplace1 = 7;
  int testplace2 = 8;
};

struct Remote_DefaultHighlight {
  int pattern = 1;
  std::string color = "#FFFFFF";
  std::string backcolor = "#FFFFFF";
  int size = 100;
  int scale = 100;
  int style = 1;
};

}  // namespace tessaly::inline frame

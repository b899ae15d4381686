#pragma once

#include "engine/tween/tween.h"
#include "frame/visible.h"
#include "gameplay/palette/palette_layout.h"
#include "shell/mesh/vertices_renderer.h"

namespace tessaly::gameplay {

/// One swatch of the palette: a numbered disc in a group's colour, inside a ring that closes as the
/// group is filled. It is one mesh, and all swatches are drawn together.
class PictureGroupItem final : public shell::VerticesRenderer, public IVisible {
 public:
  PictureGroupItem(Node& node, int index, std::string_view font);

  /// Dark on a light swatch, else white.
  static Color LabelColorOn(Color fill);

  /// The number that it shows.
  int index() const { return _index; }

  Color fillColor() const { return _parts.colorPalette.color(); }
  void SetFillColor(Color color);

  /// From 0 to 1. On screen the ring grows toward it; it shrinks at once.
  float progress() const { return _progress; }
  void SetProgress(float progress);
  float animatedProgress() const { return _parts.progresser.fillAmount(); }

  bool selected() const { return _selected; }
  void Select();
  void Unselect();
  /// While a finger is on it, and after.
  void Hold();
  void Release();

  /// Completes when the swatch has gone from view. Its last drops fall after that.
  Task<> PlayRemoveAnimation();
  /// Slides it sideways. Offsets that come during a slide add up.
  void AddXOffset(float offset);

  /// A hidden swatch keeps its place.
  bool visable() const { return _visible; }
  void SetVisable(bool visable) override { Change(_visible, visable); }

  /// Ends whatever it was doing, and makes it as good as new.
  void ResetState();

 private:
  /// The alpha of `color` fades the whole mesh.
  void Populate(std::vector<Vertex>& vertices) override;

  float restingScale() const;
  void ScaleTo(float scale, float seconds, Ease ease);
  void ShowProgress(float amount);
  Routine AnimateProgress();
  Routine Slide();

  SwatchLayout _parts;
  int _index;
  bool _selected = false;
  bool _visible = true;
  float _progress = 0;
  float _targetX = 0;
  Tween _scaleAnimation;
  RoutineHandle _progressAnimation;
  RoutineHandle _positionAnimation;
};

}  // namespace tessaly::gameplay

// Takes RegionVertex. Everything that is the same for a whole region is worked out here.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 controlParam;  // Filled, animating, highlighted.
layout(location = 2) in vec4 apply;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec2 stencil;
layout(location = 5) in vec2 center;
layout(location = 6) in vec2 animationState;  // Radius squared, opacity.

uniform float _RendererWidth;
uniform float _RendererHeight;
uniform float GridScale;
uniform float screenHeight;
uniform vec2 screenMin;
uniform vec2 screenMax;

out vec2 vUv;
out vec2 vGridUv;
out vec2 vSplatter;  // From the splatter's centre, in radii. Zero once the fill is complete.
flat out vec2 vKey;
flat out vec3 vColor;
flat out float vFill;
flat out float vHighlight;

// The least and the most of the screen's height that one tile of the pattern may take.
const float kSmallestTile = 1.0 / 40.0;
const float kLargestTile = 1.0 / 16.0;

// The pattern sticks to the picture, but doubles or halves where the zoom would make it mush or blur.
float TilesAcross() {
  float tile = max((screenMax.x - screenMin.x) / (GridScale * screenHeight), 1e-6);
  float doublings = max(ceil(log2(tile / kLargestTile)), 0.0);
  float halvings = max(ceil(log2(kSmallestTile / tile)), 0.0);
  return GridScale * exp2(doublings - halvings);
}

void main() {
  bool animating = controlParam.y > 0.5;
  vUv = uv;
  vGridUv = uv * vec2(1.0, _RendererHeight / _RendererWidth) * TilesAcross();
  vSplatter = animating ? (position.xy - center) * inversesqrt(max(animationState.x, 1.0)) : vec2(0.0);
  vKey = stencil;
  vColor = apply.rgb;
  vFill = animating ? animationState.y : controlParam.x;
  vHighlight = controlParam.z;

#ifdef SETTLED
  bool shown = controlParam.x > 0.5;
#else
  bool shown = position.z > 0.5 && (animating || controlParam.x < 0.5);
#endif
  // Any other quad shrinks to a point, and so costs no pixels.
  gl_Position = ToClip(shown ? position.xy : vec2(0.0));
}

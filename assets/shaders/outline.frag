// Draws the lines of a picture.
//   IMAGE   The texture is the outline image itself, not its one channel of ink.
//   SMOOTH  For a magnified texture: the soft edge of a line is narrowed to one pixel.
//   TINTED  The lines are a darker shade of the coloured image.

uniform vec4 _InkColor;
uniform sampler2D _FilledTex;
uniform float _TextureSide;

in vec4 vColor;
in vec2 vUv;

const float kTintShade = 0.55;
// Where a line's edge is taken to be. Below a half, so that hairlines survive.
const float kEdgeInk = 0.45;
// The ink rises from none to full over about this many texels.
const float kEdgeTexels = 2.0;

float Ink() {
  vec4 texel = MainColor(vUv);
#if defined(IMAGE)
  return texel.a - texel.g;
#elif defined(SMOOTH)
  vec2 texelsPerPixel = _TextureSide * vec2(dFdx(vUv.x), dFdy(vUv.y));
  float contrast = max(kEdgeTexels / dot(abs(texelsPerPixel), vec2(0.55)), 1.2);
  return clamp((texel.r - kEdgeInk) * contrast + 0.5, 0.0, 1.0);
#else
  return texel.r;
#endif
}

void main() {
#ifdef TINTED
  vec3 color = texture(_FilledTex, vUv).rgb * kTintShade;
#else
  vec3 color = _InkColor.rgb;
#endif
  fragColor = vec4(color, 1.0) * Ink() * vColor.a;
}

// Draws the lines of a picture, and keeps their edges crisp where the texture is magnified.
//   IMAGE   The texture is the outline image itself, not its one channel of ink.
//   TINTED  The lines are a deeper shade of the coloured image.

uniform vec4 _InkColor;
uniform sampler2D _FilledTex;
uniform float _EdgeTexels;  // Over how many texels the ink rises from none to full.
uniform float _EdgePixels;  // The most that this may take on the screen.

in vec4 vColor;
in vec2 vUv;

const float kTintShade = 0.6;
// Where a line's edge is taken to be. Below a half, so that thin lines survive.
const float kEdgeInk = 0.45;

float Ink() {
  vec4 texel = MainColor(vUv);
#ifdef IMAGE
  float ink = texel.a - texel.g;
#else
  float ink = texel.r;
#endif
  float texelsPerPixel = dot(vec2(textureSize(_MainTex, 0)), fwidth(vUv)) / 2.0;
  float contrast = max(_EdgeTexels / (texelsPerPixel * _EdgePixels), 1.0);
  return clamp((ink - kEdgeInk) * contrast + kEdgeInk, 0.0, 1.0);
}

void main() {
#ifdef TINTED
  vec3 filled = texture(_FilledTex, vUv).rgb;
  vec3 color = filled * filled * kTintShade;
#else
  vec3 color = _InkColor.rgb;
#endif
  fragColor = vec4(color, 1.0) * Ink() * vColor.a;
}

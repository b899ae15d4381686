// Draws an image into a cell of the thumbnail atlas. It is resampled here and once more on the
// card, so it is sharpened a little in advance.

uniform float constast;   // Added contrast, which makes bare lines darker and their paper whiter.
uniform float texelSize;  // One pixel of a cell, as a share of the cell.
uniform vec4 _Band;       // The part of the image that is shown: its corner and its size, in uv.
uniform sampler2D _MaskTex;

in vec2 vUv;

const float kSharpening = 0.35;

vec3 OnPaper(vec2 offset) {
  vec4 texel = textureLod(_MainTex, vUv + offset * texelSize * _Band.zw, 0.0);
  return texel.rgb + (1.0 - texel.a);
}

void main() {
  vec3 color = OnPaper(vec2(0));
  vec3 around = OnPaper(vec2(-1, 0)) + OnPaper(vec2(1, 0)) + OnPaper(vec2(0, -1)) +
                OnPaper(vec2(0, 1));
  color += (color - around / 4.0) * kSharpening;
  color = clamp((color - 0.5) * (1.0 + constast) + 0.5, 0.0, 1.0);

  fragColor = vec4(color, 1.0) * textureLod(_MaskTex, (vUv - _Band.xy) / _Band.zw, 0.0).r;
}

// Scales an outline into one channel, the amount of ink. Four samples cover a pixel, so that thin
// lines survive being made much smaller.

uniform vec2 _PixelSize;  // Of the target, in uv.
uniform float _IsInk;     // 1 if the source has that one channel already.

in vec2 vUv;

const vec3 kLuminance = vec3(0.299, 0.587, 0.114);

vec4 Quarter(vec2 corner) { return textureLod(_MainTex, vUv + corner * _PixelSize / 4.0, 0.0); }

void main() {
  vec4 texel = (Quarter(vec2(-1, -1)) + Quarter(vec2(-1, 1)) + Quarter(vec2(1, -1)) +
                Quarter(vec2(1, 1))) / 4.0;
  float ink = mix(texel.a - dot(texel.rgb, kLuminance), texel.r, _IsInk);
  fragColor = vec4(ink, 0.0, 0.0, 1.0);
}

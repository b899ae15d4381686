// Turns an outline image, dark lines on white or on nothing, into one channel: how much ink there
// is. It blurs a little on the way, which irons the pixel steps out of the lines' edges.

uniform vec2 _BlurOffset;  // In uv.

in vec2 vUv;

float InkAt(vec2 corner) {
  vec4 texel = textureLod(_MainTex, vUv + corner * _BlurOffset, 0.0);
  return texel.a - texel.g;
}

void main() {
  float ink = InkAt(vec2(-1, -1)) + InkAt(vec2(-1, 1)) + InkAt(vec2(1, -1)) + InkAt(vec2(1, 1));
  fragColor = vec4(ink / 4.0, 0.0, 0.0, 1.0);
}

// Turns an outline image, dark lines on white or on nothing, into one channel: how much ink there
// is. It averages about three texels each way, which turns the pixel steps of an edge into an even
// ramp. With TALL the image may have twice as many rows as the result.

uniform vec2 _TexelSize;  // Of the result, in uv.

in vec2 vUv;

float InkAt(float x, float y) {
  vec4 texel = textureLod(_MainTex, vUv + vec2(x, y) * _TexelSize, 0.0);
  return texel.a - texel.g;
}

// A sample that lies this far between two texels takes in both.
const float kBetween = 0.6;

float RowAt(float y) { return (InkAt(-kBetween, y) + InkAt(kBetween, y)) / 2.0; }

void main() {
#ifdef TALL
  float ink = (RowAt(-1.0) + RowAt(0.0) + RowAt(1.0)) / 3.0;
#else
  float ink = (RowAt(-kBetween) + RowAt(kBetween)) / 2.0;
#endif
  fragColor = vec4(ink, 0.0, 0.0, 1.0);
}

// The middle of a picture, in a rectangle with round corners and a soft edge one pixel wide.

uniform vec2 _Size;     // Of the rectangle, in the units of the radius.
uniform float _Radius;
uniform vec2 _Crop;     // The share of the picture's width and height that shows.

in vec4 vColor;
in vec2 vUv;

void main() {
  vec2 point = (vUv - 0.5) * _Size;
  vec2 intoCorner = max(abs(point) - (0.5 * _Size - _Radius), 0.0);
  float coverage = clamp((_Radius - length(intoCorner)) / fwidth(point.x) + 0.5, 0.0, 1.0);
  fragColor = MainColor(0.5 + (vUv - 0.5) * _Crop) * vColor * coverage;
}

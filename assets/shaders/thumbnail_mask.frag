// A square with round corners and a soft edge one pixel wide: the shape of every thumbnail.

uniform float _Side;    // Pixels.
uniform float _Radius;  // Pixels.

in vec2 vUv;

void main() {
  vec2 intoCorner = max(abs(vUv - 0.5) * _Side - (0.5 * _Side - _Radius), 0.0);
  fragColor = vec4(clamp(_Radius - length(intoCorner) + 0.5, 0.0, 1.0));
}

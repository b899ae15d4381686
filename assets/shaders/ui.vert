// The vertex stage of every shader that has none of its own. It takes the engine's Vertex.

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;

out vec4 vColor;  // Premultiplied.
out vec2 vUv;
flat out float vKind;  // 0 for an image, 1 for a glyph, -1 for a plain colour.

void main() {
  vColor = Premultiplied(color) * _Alpha;
  vUv = uv;
  vKind = position.z;
  gl_Position = ToClip(position.xy);
}

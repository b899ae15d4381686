// Paints the paper and, over it, all the regions whose fills are complete, by looking each pixel's
// region up in a table. With TEXTURED the paint is the coloured image. The result is opaque but for
// the graphic's own alpha, so that the quad may simply overwrite what lies under it.

uniform sampler2D _StencilTex;
uniform sampler2D _FilledTex;
uniform sampler2D _FillTable;  // A column for each blue, a row for each green.
uniform vec2 _FillTableSize;
uniform vec4 _PaperColor;

in vec4 vColor;
in vec2 vUv;

void main() {
  vec4 key = texture(_StencilTex, vUv);
  vec4 fill = texture(_FillTable, (key.bg * 255.0 + 0.5) / _FillTableSize);
#ifdef TEXTURED
  fill = texture(_FilledTex, vUv) * fill.a;
#endif
  if (key.a <= 0.0) fill = vec4(0.0);
  fragColor = (fill + _PaperColor * (1.0 - fill.a)) * vColor.a;
}

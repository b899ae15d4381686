// The standard shader. IMAGES, GLYPHS and PLAIN say what a batch holds, so that its pixels pay only
// for the textures that it needs.

in vec4 vColor;
in vec2 vUv;
flat in float vKind;

void main() {
  vec4 texel = vec4(1.0);
#ifdef IMAGES
  texel = MainColor(vUv);
#endif
#if defined(IMAGES) && defined(PLAIN)
  texel = vKind < -0.5 ? vec4(1.0) : texel;
#endif
#ifdef GLYPHS
  float coverage = GlyphCoverage(vUv);
  texel = vKind > 0.5 ? vec4(coverage) : texel;
#endif
  fragColor = texel * vColor;
}

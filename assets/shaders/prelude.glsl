// Compiled in front of every shader, with VERTEX or FRAGMENT defined. Colours read from pictures,
// and the colour written, are premultiplied by alpha. A uv of (0, 0) is the bottom left.

precision highp float;
precision highp int;
precision highp sampler2D;

// The opacity that a mesh inherits; 1 for batched triangles, whose colours already include it.
// ui.vert applies it. A vertex shader of your own should too.
uniform float _Alpha;

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }

#ifdef VERTEX

uniform mat3 _ToClip;

// For gl_Position. A mesh's positions are in its node's space; batched ones are pixels.
vec4 ToClip(vec2 position) { return vec4((_ToClip * vec3(position, 1.0)).xy, 0.0, 1.0); }

#else

out vec4 fragColor;

uniform sampler2D _MainTex;
uniform float _MainMipBias;
uniform sampler2D _GlyphTex;

vec4 MainColor(vec2 uv) { return texture(_MainTex, uv, _MainMipBias); }

// How much of this pixel a glyph covers. The atlas holds the distance to the outline in texels,
// positive inside, so the edge can be made one pixel wide at any scale.
float GlyphCoverage(vec2 uv) {
  vec4 slopes = vec4(dFdx(uv), dFdy(uv));
  float texelsPerPixel = GLYPH_ATLAS_SIDE * sqrt(0.5 * dot(slopes, slopes));
  float edgeWidth = clamp(texelsPerPixel, 0.001, 2.0 * GLYPH_MARGIN);
  return clamp(texture(_GlyphTex, uv).r / edgeWidth + 0.5, 0.0, 1.0);
}

#endif

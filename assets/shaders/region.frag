// Cuts one region out of its quad and paints it. With TEXTURED the paint is the coloured image.
// With SETTLED it shows the filled regions only; without, only highlights and splatters.

uniform sampler2D _StencilTex;
uniform sampler2D _FilledTex;
uniform sampler2D _GridTex;

in vec2 vUv;
in vec2 vGridUv;
in vec2 vSplatter;
flat in vec2 vKey;
flat in vec3 vColor;
flat in float vFill;
flat in float vHighlight;

bool InRegion() {
  vec4 texel = texture(_StencilTex, vUv);
  vec2 mismatch = abs(texel.gb - vKey);
  return max(mismatch.x, mismatch.y) < 0.5 / 255.0 && texel.a > 0.0;
}

vec4 Paint() {
#ifdef TEXTURED
  return texture(_FilledTex, vUv);
#else
  return vec4(vColor, 1.0);
#endif
}

vec2 AddAngles(vec2 a, vec2 b) { return vec2(a.x * b.x - a.y * b.y, a.x * b.y + a.y * b.x); }

// A disc whose rim is drawn in by three and by seven waves, like a drop of spreading paint.
float SplatterCoverage() {
  float reach = length(vSplatter) + 1e-6;
  vec2 once = vSplatter / reach;
  vec2 twice = AddAngles(once, once);
  vec2 thrice = AddAngles(twice, once);
  vec2 sevenfold = AddAngles(AddAngles(twice, twice), thrice);
  float rim = 0.9 + 0.05 * thrice.y + 0.05 * sevenfold.x;
  return clamp((rim - reach) / (fwidth(reach) + 1e-6), 0.0, 1.0);
}

void main() {
#ifdef SETTLED
  vec4 color = Paint();
#else
  float fill = vFill * SplatterCoverage();
  vec4 color = mix(texture(_GridTex, vGridUv) * vHighlight, Paint(), fill);
#endif
  fragColor = InRegion() ? color * _Alpha : vec4(0.0);
}

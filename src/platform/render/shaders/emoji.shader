#pragma property _Color 1 1 1 1
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform sampler2D _EmojiTex;
varying vec4 color;
varying vec2 uv;
varying vec2 uv2;

#ifdef VERTEX
void main() {
  gl_Position = uTransform * aPosition;
  color = aColor * _Color;
  uv = aUv;
  uv2 = aUv2;
}
#else
void main() {
  vec4 glyph = texture(_MainTex, uv) * color;
  vec4 emoji = texture(_EmojiTex, uv2) * vec4(1.0, 1.0, 1.0, color.a);
  fragment = uv2 == vec2(0.0) ? glyph : emoji;
}
#endif

#ifdef VERTEX
void main() { gl_Position = uTransform * aPosition; }
#else
void main() { fragment = vec4(1.0, 0.0, 1.0, 1.0); }
#endif

// The still layer laid over the screen: each pixel's colour and depth as drawn into it.
uniform sampler2D uColor;
uniform sampler2D uDepth;

out vec4 fragColor;

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    fragColor = texelFetch(uColor, pixel, 0);
    gl_FragDepth = texelFetch(uDepth, pixel, 0).r;
}

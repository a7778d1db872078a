precision mediump float; uniform vec4 u_tint; uniform float u_green;
        void main() { gl_FragColor = u_tint + vec4(0, u_green, 0, 0); }
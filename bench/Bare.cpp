// usage: lanes_bare TRIANGLES LAUNCH_TIME
// The least that a program can do to fill the game's window with as many triangles: the game's yardstick.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include <cmath>
#include <cstdlib>

#include "Measures.h"

namespace {

void UseTrivialShader() {
    const GLuint program = glCreateProgram();
    const auto attach = [&](GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    };
    attach(GL_VERTEX_SHADER, "attribute vec2 p; void main() { gl_Position = vec4(p, 0.0, 1.0); }");
    attach(GL_FRAGMENT_SHADER, "void main() { gl_FragColor = vec4(1.0, 0.5, 0.0, 1.0); }");
    glLinkProgram(program);
    glUseProgram(program);
}

/// A grid of that many triangles, which covers the window once.
void UploadGrid(int triangles) {
    const int side = static_cast<int>(std::ceil(std::sqrt(triangles / 2.0)));
    std::vector<float> points;
    for (int cell = 0; cell < side * side; ++cell) {
        for (const auto& [x, y] : {std::pair(0, 0), {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}}) {
            points.push_back(2.0f * static_cast<float>(cell % side + x) / static_cast<float>(side) - 1);
            points.push_back(2.0f * static_cast<float>(cell / side + y) / static_cast<float>(side) - 1);
        }
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(points) * sizeof(float), points.data(), GL_STATIC_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
}

}  // namespace

int main(int count, char** arguments) {
    using namespace Bench;
    if (count != 3) return 2;
    const int triangles = std::atoi(arguments[1]);

    // In so small a heap, the driver's scratch memory would go back to the system after every frame. Fetching
    // it again can take longer than the drawing, which would flatter the game.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 16 << 20);

    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, windowWidth, windowHeight, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "lanes_bare: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    UseTrivialShader();
    UploadGrid(triangles);

    std::vector<double> frames;
    for (int frame = 0; frame < 600; ++frame) {
        const double start = WallSeconds();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, 3 * triangles);
        SDL_GL_SwapWindow(window);
        glFinish();
        frames.push_back(WallSeconds() - start);
        if (frame == 0) Print("bare_startup_ms", 1000 * (WallSeconds() - std::atof(arguments[2])));
    }
    Print("bare_frame_ms", 1000 * Median(frames));
    Print("bare_memory_mib", PeakMemoryMib());
    SDL_Quit();
}

/*
 * Compiles both stages, links them and reports the driver's messages through the log. Construction
 * runs to its end even after a failure, so callers get no exception or status, only the logged
 * error.
 */
#include "engine/window/GlShaderProgram.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>

#include <utility>

namespace engine {

GlShaderProgram::GlShaderProgram(std::string name, const char* vertex, const char* fragment)
    : name_(std::move(name)) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here; OpenGL frees them when the program
    // itself is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        // The driver cuts a longer message to fit and ends it with a null character.
        char log[1024] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        Log::Error("The " + name_ + " shader program of the window renderer does not link: " + log);
    }
}

GlShaderProgram::~GlShaderProgram() {
    glDeleteProgram(program_);
}

unsigned GlShaderProgram::Compile(unsigned kind, const char* source) const {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error(std::string("A ") + (kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                   " shader of the " + name_ + " program of the window renderer does not compile: " + log);
    }
    // The shader is returned even when it failed, so the link step then fails and logs its own
    // error too.
    return shader;
}

void GlShaderProgram::Use() const {
    glUseProgram(program_);
}

int GlShaderProgram::Uniform(const char* name) const {
    return glGetUniformLocation(program_, name);
}

} // namespace engine

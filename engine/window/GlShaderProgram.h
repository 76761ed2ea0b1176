#pragma once
// One OpenGL shader program, linked from a vertex and a fragment shader's source (ShaderSources). A
// source that does not compile, or a program that does not link, is logged as an error naming the
// program; it then draws nothing. Needs the window's OpenGL context current for its whole life.

#include <string>

namespace engine {

class GlShaderProgram {
public:
    /// Compiles and links `vertex` and `fragment`; `name` says which program in the error messages.
    GlShaderProgram(std::string name, const char* vertex, const char* fragment);
    ~GlShaderProgram();
    GlShaderProgram(const GlShaderProgram&) = delete;
    GlShaderProgram& operator=(const GlShaderProgram&) = delete;

    /// Makes the program the current one.
    void Use() const;
    /// The location of the uniform `name`; -1 when the program has none of that name. Look it up once
    /// and keep it: the lookup is a call into the driver.
    int Uniform(const char* name) const;
    unsigned Id() const { return program_; }

private:
    unsigned Compile(unsigned kind, const char* source) const;

    std::string name_;
    unsigned program_ = 0;
};

} // namespace engine

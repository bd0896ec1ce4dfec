// SPDX-License-Identifier: MIT
// The calls one frame of the scene makes, as the desktop made them, for the
// browser to make again. A call is its name (one byte of length, then the
// bytes), then its numbers as little-endian doubles in argument order, then
// what its pointers point at:
//   glColor3fv       3 values         glMultMatrixf  16 values
//   glLightfv        light, pname, 4 values (unused ones 0)
//   glGetFloatv      pname; nothing is read back
//   glVertexPointer  size, type, stride; glNormalPointer type, stride
//                    (the arrays come with each draw)
//   glDrawElements   mode, count; then u32 first and u32 n, a u8 that is 1
//                    when normals follow; count u32 indices; n positions and
//                    n normals of 3 floats each, for vertices first .. first + n - 1
//   gluNewQuadric    nothing; quadrics are then named by their order, 0 up
//   gluSphere, gluCylinder: the quadric's number, then the numbers
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class CallStreamWriter {
public:
    std::vector<unsigned char> bytes;

    void Name(const char* name) {
        const std::size_t n = std::strlen(name);
        bytes.push_back(static_cast<unsigned char>(n));
        Raw(name, n);
    }
    void Number(double v) { Raw(&v, sizeof v); }
    void U32(std::uint32_t v) { Raw(&v, sizeof v); }
    void U8(std::uint8_t v) { bytes.push_back(v); }
    void Floats(const float* v, std::size_t n) { Raw(v, n * sizeof(float)); }

private:
    void Raw(const void* p, std::size_t n) {
        const auto* c = static_cast<const unsigned char*>(p);
        bytes.insert(bytes.end(), c, c + n);
    }
};

class CallStreamReader {
public:
    CallStreamReader(const unsigned char* data, std::size_t size) : p_(data), end_(data + size) {}

    bool AtEnd() const { return p_ >= end_; }
    bool Failed() const { return failed_; }

    std::string Name() {
        const std::size_t n = U8();
        std::string s;
        if (Take(n)) s.assign(reinterpret_cast<const char*>(p_ - n), n);
        return s;
    }
    double Number() { return Get<double>(); }
    std::uint32_t U32() { return Get<std::uint32_t>(); }
    std::uint8_t U8() { return Get<std::uint8_t>(); }
    void Floats(float* out, std::size_t n) {
        if (Take(n * sizeof(float))) std::memcpy(out, p_ - n * sizeof(float), n * sizeof(float));
    }

private:
    template <typename T>
    T Get() {
        T v{};
        if (Take(sizeof v)) std::memcpy(&v, p_ - sizeof v, sizeof v);
        return v;
    }
    bool Take(std::size_t n) {
        if (std::size_t(end_ - p_) < n) {
            failed_ = true;
            p_ = end_;
            return false;
        }
        p_ += n;
        return true;
    }

    const unsigned char* p_;
    const unsigned char* end_;
    bool failed_ = false;
};

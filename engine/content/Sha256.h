#pragma once
// SHA-256 digests (through OpenSSL's EVP interface), written as 64 lowercase hex digits: the form the
// content catalogue gives a bundle's hash in. Safe to use on any thread; one digest per instance.

#include <cstddef>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace engine {

class Sha256 {
public:
    /// A digest over no bytes yet.
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    /// Adds `size` bytes at `data`.
    void Update(const void* data, size_t size);
    void Update(std::string_view bytes) { Update(bytes.data(), bytes.size()); }
    /// The digest of everything added, as hex; the digest starts over afterwards.
    std::string FinishHex();

    /// The digest of `bytes`, as hex.
    static std::string Hex(std::string_view bytes);
    /// The digest of the file at `path`, as hex; false with `error` set when it cannot be read.
    static bool OfFile(const std::string& path, std::string& hex, std::string& error);
    /// Whether `text` is 64 lowercase hex digits.
    static bool IsHex(std::string_view text);

private:
    evp_md_ctx_st* context_;
};

} // namespace engine

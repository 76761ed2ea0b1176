/*
 * Wraps one OpenSSL digest context that is fed through Update and read out by FinishHex. Hex and
 * OfFile each run a digest of their own over a whole input, OfFile in chunks so that a large file
 * is never held in memory at once.
 */
#include "engine/content/Sha256.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine {

Sha256::Sha256() : context_(EVP_MD_CTX_new()) {
    if (!context_ || EVP_DigestInit_ex(context_, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available from the crypto library");
}

Sha256::~Sha256() {
    EVP_MD_CTX_free(context_);
}

void Sha256::Update(const void* data, size_t size) {
    // An empty input may come with a null pointer, as a default string_view does, and adds nothing
    // to the digest.
    if (size > 0)
        EVP_DigestUpdate(context_, data, size);
}

std::string Sha256::FinishHex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context_, digest, &length);
    // A finished context takes no more data until it is initialised again; doing so here lets the
    // instance be reused.
    EVP_DigestInit_ex(context_, EVP_sha256(), nullptr);
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high four bits come first: byte 0xA7 gives index 10, 'a', then index 7, '7'.
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 15];
    }
    return hex;
}

std::string Sha256::Hex(std::string_view bytes) {
    Sha256 digest;
    digest.Update(bytes);
    return digest.FinishHex();
}

bool Sha256::OfFile(const std::string& path, std::string& hex, std::string& error) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        error = path + ": cannot open the file (" + std::strerror(errno) + ")";
        return false;
    }
    Sha256 digest;
    static constexpr size_t kChunk = 1 << 16;
    auto buffer = std::make_unique<char[]>(kChunk);
    size_t read = 0;
    while ((read = std::fread(buffer.get(), 1, kChunk, file.get())) > 0)
        digest.Update(buffer.get(), read);
    // fread returns 0 both at the end of the file and on an error, so only ferror tells a complete
    // digest from a partial one. `hex` is left untouched on failure.
    if (std::ferror(file.get())) {
        error = path + ": cannot read the file";
        return false;
    }
    hex = digest.FinishHex();
    return true;
}

bool Sha256::IsHex(std::string_view text) {
    if (text.size() != 64)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

} // namespace engine

#include "engine/content/ContentAddress.h"

#include "engine/content/ContentDownloader.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <filesystem>
#include <memory>

namespace engine {
namespace {

/// A folder path as a file URL, each path segment percent-encoded.
std::string FileUrlOf(const std::filesystem::path& folder) {
    std::string url = "file://";
    for (const std::filesystem::path& part : folder.relative_path()) {
        const std::string segment = part.string();
        if (segment.empty())
            continue;
        char* escaped = curl_easy_escape(nullptr, segment.c_str(), static_cast<int>(segment.size()));
        url += '/';
        url += escaped ? escaped : segment.c_str();
        curl_free(escaped);
    }
    return url;
}

} // namespace

bool ContentAddress::IsLoopbackHost(const std::string& host) {
    std::string h = host;
    if (h.size() >= 2 && h.front() == '[' && h.back() == ']')
        h = h.substr(1, h.size() - 2);
    if (h == "localhost" || h == "localhost.")
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, h.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, h.c_str(), &v6) == 1)
        return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

bool ContentAddress::Parse(const std::string& address, std::string& error) {
    ContentDownloader::InitTransport();
    text_ = address;
    const std::string place = "content address \"" + address + "\": ";
    if (address.empty()) {
        error = "the content address is empty";
        return false;
    }
    const size_t colon = address.find("://");
    std::string folderPath;
    if (colon == std::string::npos) {
        folderPath = address;
    } else if (address.compare(0, colon, "file") == 0) {
        // file://<path> or file://localhost<path>; the path may be percent-encoded.
        std::string path = address.substr(colon + 3);
        if (path.rfind("localhost/", 0) == 0)
            path = path.substr(std::string("localhost").size());
        if (path.empty() || path.front() != '/') {
            error = place + "a file address names an absolute folder (file:///folder)";
            return false;
        }
        int length = 0;
        char* decoded = curl_easy_unescape(nullptr, path.c_str(), static_cast<int>(path.size()), &length);
        folderPath = decoded ? std::string(decoded, static_cast<size_t>(length)) : path;
        curl_free(decoded);
    }
    if (!folderPath.empty()) {
        std::error_code ec;
        std::filesystem::path folder = std::filesystem::absolute(folderPath, ec).lexically_normal();
        if (ec) {
            error = place + "not a folder path";
            return false;
        }
        scheme_ = Scheme::File;
        base_ = FileUrlOf(folder);
        while (base_.size() > 7 && base_.back() == '/')
            base_.pop_back();
        return true;
    }

    std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), &curl_url_cleanup);
    if (!url ||
        curl_url_set(url.get(), CURLUPART_URL, address.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        error = place + "not a valid address";
        return false;
    }
    char* scheme = nullptr;
    curl_url_get(url.get(), CURLUPART_SCHEME, &scheme, 0);
    const std::string schemeName = scheme ? scheme : "";
    curl_free(scheme);
    if (schemeName == "https") {
        scheme_ = Scheme::Https;
    } else if (schemeName == "http") {
        scheme_ = Scheme::Http;
        char* host = nullptr;
        curl_url_get(url.get(), CURLUPART_HOST, &host, 0);
        const std::string hostName = host ? host : "";
        curl_free(host);
        if (!IsLoopbackHost(hostName)) {
            error = place + "plain HTTP is refused for " + (hostName.empty() ? "this host" : hostName) +
                    "; bundles travel over HTTPS (http:// is for loopback servers only)";
            return false;
        }
    } else {
        error =
            place + "\"" + schemeName + "\" is not a content address scheme (a folder, file://, https://)";
        return false;
    }
    char* query = nullptr;
    if (curl_url_get(url.get(), CURLUPART_QUERY, &query, 0) == CURLUE_OK && query) {
        curl_free(query);
        error = place + "a content address has no query part";
        return false;
    }
    char* full = nullptr;
    curl_url_get(url.get(), CURLUPART_URL, &full, 0);
    base_ = full ? full : address;
    curl_free(full);
    while (!base_.empty() && base_.back() == '/' && base_.size() > std::string("file://").size())
        base_.pop_back();
    return true;
}

const char* ContentAddress::ProtocolName() const {
    switch (scheme_) {
    case Scheme::File:
        return "file";
    case Scheme::Http:
        return "http";
    case Scheme::Https:
        return "https";
    }
    return "file";
}

std::string ContentAddress::UrlOf(const std::string& name) const {
    return base_ + "/" + name;
}

} // namespace engine

/*
 * Turns the text of a content address into a base URL and joins file names onto it. A folder and a
 * file URL both end up as an absolute path written as a file URL, so local and remote content are
 * addressed in the same way. Parse has to return true before UrlOf or ProtocolName mean anything:
 * a refused address keeps its text for messages, but the scheme and base may be left over from an
 * earlier step or call.
 */
#include "engine/content/ContentAddress.h"

#include "engine/device/HttpClient.h"

#include <filesystem>

namespace engine {
namespace {

/// A folder path as a file URL, each path segment percent-encoded.
std::string FileUrlOf(const std::filesystem::path& folder) {
    std::string url = "file://";
    for (const std::filesystem::path& part : folder.relative_path()) {
        const std::string segment = part.string();
        // A trailing slash in a path gives an empty last segment, which would otherwise add a
        // slash to the URL.
        if (segment.empty())
            continue;
        url += '/';
        url += HttpClient::Escape(segment);
    }
    return url;
}

} // namespace

bool ContentAddress::IsLoopbackHost(const std::string& host) {
    return HttpClient::IsLoopbackHost(host);
}

bool ContentAddress::Parse(const std::string& address, std::string& error) {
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
        folderPath = HttpClient::Unescape(path);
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

    HttpClient::UrlParts url;
    if (!HttpClient::SplitUrl(address, url)) {
        error = place + "not a valid address";
        return false;
    }
    const std::string& schemeName = url.scheme;
    if (schemeName == "https") {
        scheme_ = Scheme::Https;
    } else if (schemeName == "http") {
        scheme_ = Scheme::Http;
        const std::string& hostName = url.host;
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
    if (!url.query.empty()) {
        error = place + "a content address has no query part";
        return false;
    }
    base_ = url.url.empty() ? address : url.url;
    // UrlOf adds the slash itself, so a base ending in "/v3/" is cut to "/v3".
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

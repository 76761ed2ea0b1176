#pragma once
// Why an operation of the content-bundle service failed, for what the player is told: a connection
// problem, a download that arrived damaged, a cache that cannot be written, or content that is not there.

namespace engine {

enum class ContentFailure {
    None,
    Unreachable, // no answer, an error status, a broken or stalled connection, a missing file
    Damaged,     // the bytes arrived, but not the catalogue's size or SHA-256
    Storage,     // the cache folder cannot be written
    Content      // an unknown key, a bad catalogue or entry, the service stopped
};

} // namespace engine

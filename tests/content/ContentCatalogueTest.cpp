/*
 * Builds catalogues as JSON in memory, passes their text to Parse, and checks either the bundle
 * order it yields or the start of the error it reports. Bundle makes one list item and Chain links
 * such items into a valid catalogue, which the refusal cases then spoil in one place each. Nothing
 * is read from disk; "catalogue.json" is just the name that errors begin with.
 */
#include "engine/content/ContentCatalogue.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using engine::ContentCatalogue;
using nlohmann::json;

const std::string kHash(64, 'a');

json Bundle(const std::string& name, int64_t size, json dependencies = json::array()) {
    return {{"name", name},
            {"file", name + ".bundle"},
            {"size", size},
            {"sha256", kHash},
            {"dependencies", std::move(dependencies)}};
}

/// Bundles b0 .. b<links> where each depends on the one after it; b<links> depends on `last`.
json Chain(int links, json last = json::array()) {
    json bundles = json::array();
    for (int i = 0; i < links; ++i)
        bundles.push_back(Bundle("b" + std::to_string(i), 10, {"b" + std::to_string(i + 1)}));
    // `last` closes the chain: an empty array ends it, while the name of an earlier bundle turns
    // the tail into a cycle.
    bundles.push_back(Bundle("b" + std::to_string(links), 10, std::move(last)));
    return {{"bundles", bundles},
            {"entries", {{{"key", "data/Top"}, {"bundle", "b0"}, {"kind", "asset"}}}},
            {"labels", json::object()}};
}

TEST(ContentCatalogueTest, ALongChainOfDependenciesIsReadAndOrderedDependenciesFirst) {
    ContentCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.Parse(Chain(20000).dump(), "catalogue.json", error)) << error;
    std::vector<int> bundles;
    ASSERT_TRUE(catalogue.BundlesFor("data/Top", bundles, error)) << error;
    ASSERT_EQ(bundles.size(), 20001u);
    // BundlesFor gives indices into Bundles(), so they are turned into names here. Each bundle
    // follows what it depends on: b20000 needs nothing and comes first, b0 comes last.
    EXPECT_EQ(catalogue.Bundles()[bundles.front()].name, "b20000");
    EXPECT_EQ(catalogue.Bundles()[bundles.back()].name, "b0");
}

TEST(ContentCatalogueTest, BadCataloguesAreRefusedNamingThePlace) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    json overflow = Chain(1);
    // Adding these two sizes would overflow int64_t; the expected error is about the first size
    // alone, before any sum matters.
    overflow["bundles"][0]["size"] = INT64_MAX;
    overflow["bundles"][1]["size"] = INT64_MAX;
    json tooMuch = Chain(1);
    tooMuch["bundles"][0]["size"] = ContentCatalogue::kMaxBundleBytes;
    json many = json::array();
    // Runs to 1024 inclusive, so 1025 bundles of 2^40 bytes. The first 1024 come to exactly 2^50,
    // which is still accepted; the one at index 1024 goes over.
    for (int i = 0; i <= 1024; ++i)
        many.push_back(Bundle("m" + std::to_string(i), ContentCatalogue::kMaxBundleBytes));
    tooMuch["bundles"] = many;
    json unknownMember = Chain(0);
    unknownMember["bundles"][0]["colour"] = "red";
    const Case cases[] = {
        {"a cycle at the end of a long chain", Chain(20000, {"b19990"}).dump(),
         "the bundles depend on each other in a cycle (b0 -> b1 -> "},
        {"sizes that cannot be real", overflow.dump(),
         "bundles[0].size: 9223372036854775807 bytes cannot be the size of a bundle (at most 1099511627776)"},
        {"sizes whose sum is beyond a catalogue", tooMuch.dump(),
         "bundles[1024].size: the bundles listed so far come to 1126999418470400 bytes, more than a "
         "catalogue "
         "can hold (1125899906842624)"},
        {"an unknown member", unknownMember.dump(),
         "bundles[0].colour: unknown member of a bundle (it has name, file, size, sha256 and dependencies)"},
        {"a name of the wrong kind", R"({"bundles": [{"name": 5}], "entries": []})",
         "bundles[0].name: expected a bundle name, got 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ContentCatalogue catalogue;
        std::string error;
        EXPECT_FALSE(catalogue.Parse(c.text, "catalogue.json", error));
        // Compares just the beginning, because the cycle's message goes on through a very long
        // list of names.
        EXPECT_EQ(error.rfind("catalogue.json: " + c.message, 0), 0u) << error;
    }
}

} // namespace

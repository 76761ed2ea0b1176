/*
 * Runs the content packer on a temporary copy of the fixture content and checks the bundles and
 * catalogue it writes, or the exact error it gives. A test changes the copied files or the bundle
 * list first, then packs into a second folder beside the copy. Results are read back from disk, so
 * the checks cover the written files and not only the return value. One test packs the game's real
 * content instead.
 */
#include "tools/content_packer/ContentPacker.h"
#include "engine/content/ContentBundleFile.h"
#include "engine/content/ContentCatalogue.h"
#include "engine/content/Sha256.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, which the hash and the byte-for-byte comparisons need.
// A file that cannot be opened gives an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return std::move(buffer).str();
}

/// A copy of the content-bundle tests' content folder (tests/content/bundle_fixtures) to pack.
class PackerTest : public ::testing::Test {
protected:
    // Finds the fixtures from this source file's own path, two levels up and then down, so the
    // source tree must be present when the test runs. Packing a copy lets tests overwrite files
    // freely. The packed folder is not made here, so a test can tell whether the packer made it.
    PackerTest() {
        fs::copy(fs::path(__FILE__).parent_path().parent_path() / "content" / "bundle_fixtures", content(),
                 fs::copy_options::recursive);
    }
    void Pack() {
        std::string error;
        // A failure here ends only this helper, so the test goes on and its later checks fail as
        // well.
        ASSERT_TRUE(tools::ContentPacker::Pack(content(), packed(), error, &catalogue)) << error;
    }
    // The order of a directory listing is unspecified, so the names are sorted before they are
    // compared. A folder that does not exist gives an empty list, not an exception.
    static std::vector<std::string> FilesIn(const std::string& folder) {
        std::vector<std::string> names;
        std::error_code ec;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string content() const { return temp.File("content"); }
    std::string packed() const { return temp.File("packed"); }

    testing_support::TempFolder temp;
    engine::ContentCatalogue catalogue;
};

class ContentPackerTest : public PackerTest {
protected:
    // Replaces the whole list. The temporary stream closes at the end of the statement, so the
    // text is on file before the packer reads it.
    void WriteList(const std::string& text) { std::ofstream(content() + "/bundles.json") << text; }
    std::string PackError() {
        std::string error;
        EXPECT_FALSE(tools::ContentPacker::Pack(content(), packed(), error));
        return error;
    }
    std::string List() const { return content() + "/bundles.json"; }
};

TEST_F(ContentPackerTest, CatalogueListsBundlesWithSizeHashDependenciesEntriesAndLabels) {
    Pack();
    EXPECT_EQ(FilesIn(packed()),
              (std::vector<std::string>{"arena.bundle", "cards.bundle", "catalogue.json", "shared.bundle"}));
    const json written = json::parse(ReadBytes(packed() + "/catalogue.json"));

    ASSERT_EQ(written["bundles"].size(), 3u);
    // The order is part of the check, because bundles are compared by index. Arena lists cards but
    // not shared, although cards needs shared in turn.
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"shared", {}}, {"cards", {"shared"}}, {"arena", {"cards"}}}; // direct dependencies only
    for (size_t i = 0; i < expected.size(); ++i) {
        const json& bundle = written["bundles"][i];
        const std::string file = packed() + "/" + expected[i].first + ".bundle";
        EXPECT_EQ(bundle["name"], expected[i].first);
        EXPECT_EQ(bundle["file"], expected[i].first + ".bundle");
        EXPECT_EQ(bundle["size"].get<int64_t>(), static_cast<int64_t>(std::filesystem::file_size(file)));
        // Size and hash are worked out again from the bundle on disk, so the catalogue must
        // describe the finished file.
        EXPECT_EQ(bundle["sha256"], engine::Sha256::Hex(ReadBytes(file)));
        EXPECT_EQ(bundle["dependencies"].get<std::vector<std::string>>(), expected[i].second);
    }
    EXPECT_EQ(written["entries"], json::parse(R"([
        {"key": "data/Shared", "bundle": "shared", "kind": "asset"},
        {"key": "templates/Card", "bundle": "cards", "kind": "template"},
        {"key": "data/CardDeck", "bundle": "cards", "kind": "asset"},
        {"key": "scenes/Arena", "bundle": "arena", "kind": "scene"}])"));
    // A label can span bundles: "map" gathers two entries from cards and one from arena.
    EXPECT_EQ(written["labels"], json::parse(R"({"common": ["data/Shared"],
        "map": ["templates/Card", "data/CardDeck", "scenes/Arena"]})"));

    // Each bundle holds its entries' files byte for byte.
    engine::ContentBundleFile cards;
    std::string error;
    ASSERT_TRUE(cards.Read(packed() + "/cards.bundle", error)) << error;
    ASSERT_EQ(cards.Entries().size(), 2u);
    EXPECT_EQ(cards.Entries()[0].key, "templates/Card");
    EXPECT_EQ(cards.Entries()[0].text, ReadBytes(content() + "/templates/Card.json"));
    EXPECT_EQ(cards.Entries()[1].key, "data/CardDeck");
    EXPECT_EQ(cards.Entries()[1].text, ReadBytes(content() + "/data/CardDeck.json"));
}

TEST_F(ContentPackerTest, EmptyListGivesAnEmptyCatalogueAndRemovesBundlesOfEarlierRuns) {
    Pack();
    WriteList(R"({ "bundles": [] })");
    // The first run left three bundles in the folder. The second must remove them and write a
    // catalogue that is empty but still has its three members.
    Pack();
    EXPECT_EQ(FilesIn(packed()), (std::vector<std::string>{"catalogue.json"}));
    EXPECT_EQ(json::parse(ReadBytes(packed() + "/catalogue.json")),
              json::parse(R"({"bundles": [], "entries": [], "labels": {}})"));
}

TEST_F(ContentPackerTest, BadBundleListIsRefusedNamingThePlaceAndWritesNothing) {
    struct Case {
        const char* list;
        std::string error;
    };
    // Each row breaks one rule, and the message gives the place as a path of members and indexes
    // counted from 0. In the duplicate case, bundles[1].entries[1] is the second entry of the
    // second bundle, and the message also names where the key came first.
    const std::vector<Case> cases = {
        {R"({ "bundles": [], "extra": 1 })",
         List() + ": extra: unknown member of the bundle list (it has bundles)"},
        {R"({ "bundles": [ { "name": "a", "entries": [], "label": ["x"] } ] })",
         List() + ": bundles[0].label: unknown member of a bundle (it has name, entries and labels)"},
        {R"({ "bundles": [ { "name": "a", "entries": ["data/Shared"] },
                           { "name": "b", "entries": ["templates/Card", "data/Shared"] } ] })",
         List() +
             ": bundles[1].entries[1]: \"data/Shared\" is already in bundle \"a\" (bundles[0].entries[0])"},
        {R"({ "bundles": [ { "name": "a", "entries": ["data/Nowhere"] } ] })",
         List() + ": bundles[0].entries[0]: \"data/Nowhere\" has no content file (" + content() +
             "/data/Nowhere.json)"},
        {R"({ "bundles": [ { "name": "a", "entries": ["../secrets"] } ] })",
         List() + ": bundles[0].entries[0]: expected a content key (a path below the content folder, without "
                  ".json), got \"../secrets\""},
        {R"({ "bundles": [ { "name": "a/b", "entries": [] } ] })",
         List() + ": bundles[0].name: expected a plain name (letters, digits, . _ -), got \"a/b\""},
        {R"({ "bundles": [ { "name": "a", "entries": [] }, { "name": "a", "entries": [] } ] })",
         List() + ": bundles[1].name: \"a\" is already the name of bundles[0]"},
        {R"({ "bundles": [ { "name": "a", "entries": ["data/Shared"], "labels": ["data/Shared"] } ] })",
         List() + ": bundles[0].labels[0]: \"data/Shared\" is an entry key; a label needs a name of its own"},
        {R"({ "bundles": [ )", ""}, // not JSON: the parser's message, checked below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        WriteList(c.list);
        const std::string error = PackError();
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix. What follows it is the JSON library's own wording, which the test leaves open.
        if (c.error.empty())
            EXPECT_EQ(error.rfind(List() + ": invalid JSON: ", 0), 0u) << error;
        else
            EXPECT_EQ(error, c.error);
        // No earlier case has packed successfully either, so the folder must still be absent, not
        // merely empty.
        EXPECT_FALSE(std::filesystem::exists(packed())) << "nothing is written";
    }

    // Entries that refer to each other across bundles make a cycle.
    std::ofstream(content() + "/data/Shared.json")
        << R"({ "asset": "TestCatalogue", "fields": { "title": "Shared", "next": { "asset": "data/CardDeck" } } })";
    // Shared now refers to CardDeck, which this list puts in cards, while cards already refers
    // back to shared. Neither bundle could be loaded before the other, and the error spells out
    // the whole loop.
    WriteList(R"({ "bundles": [ { "name": "shared", "entries": ["data/Shared"] },
                                { "name": "cards", "entries": ["data/CardDeck", "templates/Card"] } ] })");
    EXPECT_EQ(PackError(), List() +
                               ": bundles[0]: bundle \"shared\" depends on itself through its entries' "
                               "references (shared -> cards -> shared); move the entries that refer to each "
                               "other into one bundle");
    // Last in the test because it takes the list away; the remaining failure is the file that
    // cannot be opened.
    std::filesystem::remove(content() + "/bundles.json");
    EXPECT_EQ(PackError(), List() + ": cannot open the file");
}

TEST_F(ContentPackerTest, AReferenceDeepInsideAFileIsFoundWithoutRunningOutOfStack) {
    // 100,000 nested arrays around a reference: the packer walks the values on the heap.
    constexpr int kDepth = 100000;
    // As many closing brackets as opening ones keep the JSON valid, with the single reference at
    // the innermost level.
    std::string deep = std::string(kDepth, '[') + R"({"asset": "data/Shared"})" + std::string(kDepth, ']');
    std::ofstream(content() + "/data/CardDeck.json")
        << R"({ "asset": "TestCatalogue", "fields": { "title": "Deck", "next": )" << deep << " } }";
    // The two entries go into separate bundles on purpose: a reference shows up as a dependency
    // only when it crosses from one bundle to another.
    WriteList(R"({ "bundles": [ { "name": "shared", "entries": ["data/Shared"] },
                                { "name": "deck", "entries": ["data/CardDeck"] } ] })");
    Pack();
    const json written = json::parse(ReadBytes(packed() + "/catalogue.json"));
    EXPECT_EQ(written["bundles"][1]["name"], "deck");
    // The dependency is the proof that the walk reached the bottom, as the file holds no other
    // reference to shared.
    EXPECT_EQ(written["bundles"][1]["dependencies"], json::array({"shared"}));
}

TEST_F(ContentPackerTest, GameContentPacks) {
    // The game's own bundle list packs (the build runs the same step).
    const std::filesystem::path source =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    std::string error;
    // Reads the real content folder in place but writes to the temporary one, so the source tree
    // is left as it was. The catalogue argument is left out, as only the files matter here.
    EXPECT_TRUE(tools::ContentPacker::Pack((source / "content").string(), packed(), error)) << error;
    EXPECT_TRUE(std::filesystem::exists(packed() + "/catalogue.json"));
}

} // namespace

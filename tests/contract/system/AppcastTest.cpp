#include "platform/qt/system/Appcast.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <string>

#include "tests/contract/system/Feeds.h"

namespace tilwin::contract {
namespace {

using qt::Appcast;

/// The version and page of the newest release.
std::string newestIn(const std::string& text) {
  const auto reading = Appcast::read(text);
  EXPECT_EQ(reading.newest.has_value(), reading.problem.empty());
  return reading.newest ? reading.newest->name + " " + reading.newest->page : "none";
}

TEST(Appcast, TheHighestVersionIsTheNewestWhereverItStands) {
  EXPECT_EQ(
      newestIn(feedOf({release("1.9", "https://example.org/1.9"), release("1.10", "https://example.org/1.10"),
                       release("1.2", "https://example.org/1.2")})),
      "1.10 https://example.org/1.10");
}

TEST(Appcast, TheVersionMayStandInTheItemOrAtItsFile) {
  EXPECT_EQ(newestIn(feedOf({"<item><sparkle:version>42</sparkle:version>"
                             "<sparkle:shortVersionString> 1.2 </sparkle:shortVersionString></item>"})),
            "1.2 https://example.org/");
  EXPECT_EQ(newestIn(feedOf({R"(<item><enclosure url="x" sparkle:version="1.3"/></item>)"})),
            "1.3 https://example.org/");
  EXPECT_EQ(newestIn(feedOf(
                {R"(<item><enclosure sparkle:version="42" sparkle:shortVersionString="1.4"/></item>)"})),
            "1.4 https://example.org/");
  EXPECT_EQ(newestIn(feedOf({"<item><sparkle:version>1.5</sparkle:version>"
                             "<sparkle:shortVersionString>Summer</sparkle:shortVersionString></item>"})),
            "1.5 https://example.org/");
}

TEST(Appcast, ReleasesThatAreNotForUsAreSkipped) {
  const std::string own = release("1.0", "https://example.org/1.0");
  for (const std::string other :
       {"<item><sparkle:version>2.0</sparkle:version><sparkle:channel>beta</sparkle:channel></item>",
        R"(<item><enclosure sparkle:version="2.0" sparkle:os="macos"/></item>)",
        "<item><title>Version 2.0</title></item>", "<item><version>2.0</version></item>",
        "<item><sparkle:version>latest</sparkle:version></item>", "<item/>"}) {
    EXPECT_EQ(newestIn(feedOf({other, own})), "1.0 https://example.org/1.0") << other;
    EXPECT_EQ(Appcast::read(feedOf({other})).problem, "the feed lists no release") << other;
  }
  EXPECT_EQ(newestIn(feedOf({R"(<item><enclosure sparkle:version="2.0" sparkle:os="macos"/>)"
                             R"(<enclosure sparkle:version="2.0" sparkle:os="linux"/></item>)"})),
            "2.0 https://example.org/");
}

TEST(Appcast, OnlyWebAddressesCountAsPages) {
  for (const std::string link :
       {"file:///etc/passwd", "javascript:alert(1)", "ssh://example.org", "//example.org/1",
        "releases/1.html", "https://", "https://me:secret@example.org/", "http:// x y", ""})
    EXPECT_EQ(newestIn(feedOf({release("1.0", link)}, "")), "1.0 ") << link;
  EXPECT_EQ(newestIn(feedOf({release("1.0", "HTTP://example.org/ü")}, "")), "1.0 http://example.org/%C3%BC");
}

TEST(Appcast, TheLinkOfAnotherVocabularyIsNotThePage) {
  EXPECT_EQ(
      newestIn(feedOf(
          {"<item><sparkle:version>1.0</sparkle:version>"
           "<atom:link xmlns:atom=\"http://www.w3.org/2005/Atom\">https://other.org</atom:link></item>"},
          "")),
      "1.0 ");
}

TEST(Appcast, ReadsEveryEncodingThatXMLDeclares) {
  EXPECT_EQ(newestIn("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" +
                     feedOf({"<item><title>\xfc</title>" + release("1.0", "").substr(6)})),
            "1.0 https://example.org/");
}

TEST(Appcast, SaysWhyAFeedCannotBeRead) {
  for (const std::string broken :
       {"", " ", "not found", "<html><body>Not found</body></html>", "<rss>", "<rss/><rss/>",
        "<rss><channel><item>", "<feed xmlns=\"http://www.w3.org/2005/Atom\"/>",
        "<rss><channel></rss></channel>", "<rss><sparkle:version>1</sparkle:version></rss>",
        "\x1f\x8b packed", "<rss>&unknown;</rss>"}) {
    EXPECT_NE(Appcast::read(broken).problem, "") << broken;
    EXPECT_EQ(newestIn(broken), "none") << broken;
  }
  EXPECT_NE(Appcast::read(std::string_view("<rss>\0</rss>", 12)).problem, "");
  const std::string whole = feedOf({release("1.0", "https://example.org/1.0")});
  for (std::size_t length = 0; length + 1 < whole.size(); ++length)
    EXPECT_EQ(newestIn(whole.substr(0, length)), "none") << length;
}

TEST(Appcast, RefusesEntitiesThatMakeASmallFeedAHugeOne) {
  std::string bomb = "<!DOCTYPE rss [<!ENTITY a0 \"1.0\">";
  for (int each = 1; each < 40; ++each) {
    const std::string below = "&a" + std::to_string(each - 1) + ";";
    bomb.append("<!ENTITY a" + std::to_string(each)).append(" \"").append(below).append(below).append("\">");
  }
  bomb += "]>" + feedOf({release("&a39;", "")});
  EXPECT_EQ(Appcast::read(bomb).problem, "a document type declaration is not allowed");
}

TEST(Appcast, ReadsDeepAndWideFeedsInTime) {
  std::string deep;
  for (int level = 0; level < 100'000; ++level) deep += "<a>";
  EXPECT_NE(Appcast::read(deep).problem, "");
  EXPECT_NE(Appcast::read("<rss><channel><item>" + deep).problem, "");
  std::vector<std::string> many(5000, release("1.0", "https://example.org/1.0"));
  many[3000] = release("1.1", "https://example.org/1.1");
  EXPECT_EQ(newestIn(feedOf(many)), "1.1 https://example.org/1.1");
}

/// A feed in which a few bytes are replaced, taken out or doubled.
std::string spoilt() {
  std::string text = feedOf({release("1.10", "https://example.org/"), release("1.9-beta", ""),
                             R"(<item><enclosure sparkle:version="2" sparkle:os="linux"/></item>)"});
  const auto count = *rc::gen::inRange(1, 8);
  for (int each = 0; each < count && !text.empty(); ++each) {
    const auto place = *rc::gen::inRange<std::size_t>(0, text.size());
    const auto length = *rc::gen::inRange<std::size_t>(1, 40);
    const auto kind = *rc::gen::inRange(0, 3);
    if (kind == 0) text[place] = *rc::gen::arbitrary<char>();
    if (kind == 1) text.erase(place, length);
    if (kind == 2) text.insert(place, text.substr(place, length));
  }
  return text;
}

RC_GTEST_PROP(Appcast, ASpoiltFeedHasAReleaseOrAProblemAndOnlyAWebPage, ()) {
  const auto reading = Appcast::read(spoilt());
  RC_ASSERT(reading.newest.has_value() == reading.problem.empty());
  if (!reading.newest || reading.newest->page.empty()) return;
  RC_ASSERT(reading.newest->page.starts_with("http://") || reading.newest->page.starts_with("https://"));
}

RC_GTEST_PROP(Appcast, AnyBytesAreRead, (const std::string& bytes)) {
  RC_ASSERT(!Appcast::read(bytes).problem.empty());
}

}  // namespace
}  // namespace tilwin::contract

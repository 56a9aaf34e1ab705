// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/web/page_link.h"

#include "support/fixtures.h"

namespace nubivane::testing {

namespace {

struct LinkCase {
    const char* name;
    QString link;
    std::optional<QString> address;
};

class Links : public ::testing::TestWithParam<LinkCase> {};

}  // namespace

TEST_P(Links, LeadsThere) {
    EXPECT_EQ(pageLink(GetParam().link).value_or("(none)"), GetParam().address.value_or("(none)"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Links,
    ::testing::Values(LinkCase{"Plain", "www.example.org/rome", "http://www.example.org/rome"},
                      LinkCase{"Port", "example.org:8080/x", "http://example.org:8080/x"},
                      LinkCase{"LocalPort", "localhost:8080", "http://localhost:8080"},
                      LinkCase{"Http", "http://example.org/", "http://example.org/"},
                      LinkCase{"Https", "https://example.org/?a=b&c", "https://example.org/?a=b&c"},
                      LinkCase{"UpperCase", "HTTPS://example.org/", "https://example.org/"},
                      LinkCase{"Mail", "mailto:meteo@example.org", "mailto:meteo@example.org"},
                      LinkCase{"Telephone", "tel:+39055123", "tel:+39055123"},
                      LinkCase{"Rooted", "/maps/rome.htm", "/maps/rome.htm"},
                      LinkCase{"Relative", "../rome.htm", "../rome.htm"},
                      LinkCase{"Fragment", "#monday", "#monday"},
                      LinkCase{"WithoutScheme", "//example.org/x", "http://example.org/x"},
                      LinkCase{"Blanks", "  example.org/a b  ", "http://example.org/a%20b"},
                      LinkCase{"Quotes", "example.org/\"><script>",
                               "http://example.org/%22%3E%3Cscript%3E"},
                      LinkCase{"Empty", "", std::nullopt},
                      LinkCase{"OnlyBlanks", " \t\r\n", std::nullopt},
                      LinkCase{"Script", "javascript:alert(1)", std::nullopt},
                      LinkCase{"ScriptInCapitals", "JaVaScript:alert(1)", std::nullopt},
                      LinkCase{"ScriptBehindBlanks", " \x01 javascript:alert(1)", std::nullopt},
                      LinkCase{"ScriptWithATab", "java\tscript:alert(1)", std::nullopt},
                      LinkCase{"ScriptWithALineEnd", "java\r\nscript:alert(1)", std::nullopt},
                      LinkCase{"ScriptLikeAPort", "javascript:80", std::nullopt},
                      LinkCase{"Data", "data:text/html,<script>1</script>", std::nullopt},
                      LinkCase{"File", "file:///etc/passwd", std::nullopt},
                      LinkCase{"Blob", "blob:https://example.org/x", std::nullopt},
                      LinkCase{"NoHost", "http://", std::nullopt},
                      LinkCase{"Password", "http://user:secret@example.org/", std::nullopt},
                      LinkCase{"BadHost", "http://exa mple.org", std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LinksOfPages, OnlyThoseOfTheWebLeaveThePage) {
    EXPECT_TRUE(leadsAway("http://example.org/"));
    EXPECT_TRUE(leadsAway("https://example.org/"));
    EXPECT_FALSE(leadsAway("mailto:a@example.org"));
    EXPECT_FALSE(leadsAway("#monday"));
}

}  // namespace nubivane::testing

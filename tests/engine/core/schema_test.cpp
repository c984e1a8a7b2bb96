/*
 * Describes a few small types with Schema and turns them into JSON and back. Purse takes in the
 * fields of Bag, derives its count just before writing and checks it after reading. A refused text
 * surfaces as an Error, whose message is compared. Parsing of numbers and splitting of strings
 * come last.
 */
#include "engine/core/schema.h"

#include "engine/core/strings.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

enum class Metal { Unknown = -1, Tin, Gold = 138 };

struct Coin {
    static void Describe(Schema<Coin>& schema) {
        schema.Field("metal", &Coin::metal);
        schema.Field("weight", &Coin::weight);
    }

    Metal metal = Metal::Tin;
    float weight = 1.0f;
};

struct Bag {
    static void Describe(Schema<Bag>& schema) { schema.Field("owner", &Bag::owner); }

    std::optional<std::string> owner;
};

struct Purse : Bag {
    static void Describe(Schema<Purse>& schema) {
        schema.Base<Bag>();
        schema.Field("coins", &Purse::coins);
        schema.Field("lucky", &Purse::lucky);
        schema.Field("count", &Purse::count);
        schema.BeforeWrite([](Purse& purse) { purse.count = static_cast<int>(purse.coins.size()); });
        schema.AfterRead([](Purse& purse) {
            if (purse.count < 0) {
                throw Error("a purse cannot owe");
            }
        });
    }

    // One coin by default tells an absent list, which leaves it, from an empty one, which removes
    // it.
    std::vector<Coin> coins{Coin{}};
    std::shared_ptr<Coin> lucky;
    int count = 0;
};

std::string Refusal(std::string_view text, bool authored) {
    try {
        FromJson<Purse>(text, {.source = "Purse", .authored = authored});
        return "accepted";
    } catch (const Error& error) {
        return error.what();
    }
}

TEST(Schema, StoresFieldsInOrderWithDefaultsForWhatIsAbsent) {
    Purse purse;
    purse.coins = {{Metal::Gold, 0.1f}};

    // An empty optional is written as an empty string and a null pointer as a default Coin. Gold
    // goes out as its number, and count is the 1 coin held, not the stored 0.
    EXPECT_EQ(ToJson(purse), R"({"owner":"","coins":[{"metal":138,"weight":0.1}],)"
                             R"("lucky":{"metal":0,"weight":1.0},"count":1})");

    purse.owner = "\"Ö\"\n\x01";
    EXPECT_EQ(FromJson<Purse>(ToJson(purse)).owner, purse.owner);
}

TEST(Schema, AbsentKeysKeepDefaultsAndPresentListsReplaceThem) {
    EXPECT_EQ(FromJson<Purse>(R"({"later":1})").coins.size(), 1U);
    EXPECT_TRUE(FromJson<Purse>(R"({"coins":[]})").coins.empty());
}

TEST(Schema, RefusalsNameFileFieldAndValue) {
    EXPECT_EQ(Refusal(R"({"coins":[{},{"metal":"Lead"}]})", true),
              "Purse: coins[1].metal = \"Lead\": not one of Unknown, Tin, Gold");
    EXPECT_EQ(Refusal(R"({"cuont":2})", true), "Purse: cuont = 2: Purse has no such field");
    EXPECT_EQ(Refusal(R"({"count":-1})", true), "Purse: a purse cannot owe");

    // These fail even for text that is not authored: an integer past 32 bits, a weight past float,
    // an invalid byte. The 100,000 brackets must end in an Error, not in an exhausted stack.
    for (const std::string& text : {std::string(R"({"count":3000000000})"), std::string(R"({"count":"1"})"),
                                    std::string(R"({"coins":[{"weight":1e300}]})"), std::string(100000, '['),
                                    std::string("{\"owner\":\"\xff\"}"), std::string("{"), std::string()}) {
        EXPECT_NE(Refusal(text, false), "accepted") << text.substr(0, 40);
    }
}

TEST(Strings, NumbersParseWholeOrNotAtAll) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* text : {"", "1x", "2.5", "+-1", "99999999999"}) {
        EXPECT_FALSE(ParseInt(text)) << text;
    }
    // Three dots make four parts; empty ones are kept.
    EXPECT_EQ(Split(".a..", '.'), (std::vector<std::string>{"", "a", "", ""}));
}

} // namespace
} // namespace engine

/*
 * Feeds CJson small texts and reads values back by key, then checks the text it writes. Nested
 * objects and lists come back as raw text, and broken input yields whatever pairs were read before
 * the damage.
 */
#include "core/CJson.h"

#include <gtest/gtest.h>

TEST(CJson, ReadsFlatObjects) {
    CJson json;
    json.parse(R"(  {"284": 3, "name": "sword", "nested": {"a": {"b": 1}}, "list": [1, [2]],
                    "on": TRUE, "one": 1, "f": 2.5, "q": "say \"hi\""}  )");
    EXPECT_EQ(json.getIntValue("284"), 3);
    EXPECT_EQ(json.getStringValue("name"), "sword");
    EXPECT_EQ(json.getStringValue("nested"), R"({"a": {"b": 1}})");
    // "a" exists only inside "nested"; inner keys are not lifted to the top level, so this reads
    // like a missing key.
    EXPECT_EQ(json.getStringValue("a"), "");
    EXPECT_EQ(json.getStringValue("list"), "[1, [2]]");
    EXPECT_TRUE(json.getBoolValue("on"));
    EXPECT_FALSE(json.getBoolValue("one"));
    EXPECT_FALSE(json.getBoolValue("missing"));
    EXPECT_FLOAT_EQ(json.getFloatValue("f"), 2.5f);
    // No escapes: the string ends at the escaped quote.
    EXPECT_EQ(json.getStringValue("q"), "say \\");
    EXPECT_EQ(json.getIntValue("missing"), 0);
}

TEST(CJson, OddInputs) {
    CJson json;
    json.parse("no quotes at all");
    EXPECT_TRUE(json.values().empty());
    json.parse(R"({"a": 1, "a": 2})");
    EXPECT_EQ(json.getIntValue("a"), 2);
    json.parse(R"({"a": 1, "b": {"open": 1)");
    // The object under "b" never closes, so "a" is the one pair kept.
    EXPECT_EQ(json.values().size(), 1u);
    json.parse(R"({"last": 7})");
    EXPECT_EQ(json.getStringValue("last"), "7");
    json.parse(R"({"k")");
    // A key without a value adds nothing, and "last" from the parse before is gone too.
    EXPECT_TRUE(json.values().empty());
    json.parse(R"({"": "empty key", "x": "unterminated)");
    EXPECT_EQ(json.getStringValue(""), "empty key");
    EXPECT_EQ(json.getStringValue("x"), "unterminated");
}

TEST(CJson, WritesEveryValueQuoted) {
    CJson json;
    EXPECT_EQ(json.GetJsonString(), "{}");
    json.SetValue("b", "2");
    json.SetValue("a", "x");
    // Keys come out sorted, not in the order they were set.
    EXPECT_EQ(json.GetJsonString(), R"({"a":"x","b":"2"})");
}

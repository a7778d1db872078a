/*
 * Covers the life of animation values: building them from binary records or JSON, converting,
 * blending between keys, comparing, copying and pooling. Curves, origins, uniform locations and
 * substitutes are read through a player, under the value's id, so tests that touch them create a
 * player and the others do without. Binary input reports errors through both a null value and a
 * failed stream, JSON input through a null value. The pool is one instance for the whole process,
 * so its test releases what it put there before it ends.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/files/Json.h"
#include "scene/core/JXABeziers.h"
#include "scene/core/JXACoder.h"
#include "scene/core/JXAData.h"
#include "scene/core/JXAnimNode.h"
#include "scene/values/JXAValue.h"
#include "scene/values/JXAValuePool.h"

namespace quorrix::JXANIM {
namespace {

using namespace std::string_literals;

// Text that does not parse fails the test here, so a null result from parsed text means that
// `createValue` refused the document.
std::unique_ptr<JXAValue> fromJson(std::string_view text, JXAnimNode* player = nullptr) {
    JsonDocument document;
    EXPECT_TRUE(json::parse(text, document)) << text;
    return JXAValue::createValue(document, player);
}

/// The value halfway between two keys, as text.
std::string halfway(const JXAValue& from, const JXAValue& to, const JXAnimNode* player = nullptr) {
    // The copy serves as an output of the same kind as `from`. Frame 15 between keys at 10 and 20
    // is a progress of 0.5.
    const auto out = from.copy(nullptr);
    return from.calculateInterpolation(15, 10, 20, &to, out.get(), player)->toString();
}

// A vec2 (1.5, -2) with id 7, the ease-in-out curve, a kept origin and uniform location 3.
const std::string kVec2Record =
    "\x08\0\0\0"
    "\x07\0\0\0"
    "\x01\0\0\0"
    "\xff\xff\xff\xff"
    "\x02\0\0\0x\0"
    "\x01\0\0\0\0"
    "\x01\0\0\0"
    "\x03\0\0\0"
    "\0\0\0\0\0\0\xf8\x3f"
    "\0\0\0\0\0\0\0\xc0"s;

TEST(Value, NumbersConvertAndOtherKindsAnswerZero) {
    EXPECT_EQ(JXAFloat(-2.9f).intValue(), -2);
    EXPECT_EQ(JXABool(true).floatValue(), 1);
    EXPECT_TRUE(JXADouble(0.25).boolValue());
    // This is 2^24 + 1, which a float cannot hold, so the conversion must not pass through one.
    EXPECT_EQ(JXAInt(16'777'217).intValue(), 16'777'217);
    // Too large a number stops at the limit instead of overflowing.
    EXPECT_EQ(JXADouble(1e300).intValue(), std::numeric_limits<int>::max());
    EXPECT_EQ(JXAString("5").intValue(), 0);
    EXPECT_EQ(JXAInt(5).stringValue(), "");
    EXPECT_EQ(JXAVec2({1, 2}).sizeValue(), Size{});
    // Even closely related kinds do not convert: white comes back as the default black.
    EXPECT_EQ(JXAColor3B(kWhite).color4BValue(), withAlpha(kBlack));
}

TEST(Value, RunTimeIdsCountDown) {
    const JXAInt first(0);
    EXPECT_LE(first.id(), -100);
    // The copy takes the very next id, so no other value may be created between these lines.
    EXPECT_EQ(first.copy(nullptr)->id(), first.id() - 1);
}

TEST(Value, ReadsABinaryRecordWithItsLinks) {
    const auto player = make<JXAnimNode>();
    JXAData data(kVec2Record);
    const auto value = JXAValue::createValue(data, player);
    ASSERT_TRUE(value);
    EXPECT_EQ(data.remaining(), 0);
    EXPECT_EQ(value->id(), 7);
    EXPECT_EQ(value->vec2Value(), Vec2(1.5, -2));
    EXPECT_EQ(value->curve(player)->id(), JXABeziers::kEaseInOut);
    EXPECT_EQ(value->uniformLocation(player), 3);
    // The origin is held apart from the value, so changing one must leave the other as it was
    // read.
    JXAVec2::cast(value.get())->set({9, 9});
    EXPECT_EQ(value->originValue(player)->vec2Value(), Vec2(1.5, -2));
}

TEST(Value, ACutOrUnknownRecordFailsTheStream) {
    // Cuts the record at each length short of the full one, including 0, so that every field is
    // missing or incomplete at some point.
    for (std::size_t length = 0; length < kVec2Record.size(); ++length) {
        JXAData cut(kVec2Record.substr(0, length));
        EXPECT_FALSE(JXAValue::createValue(cut, nullptr)) << length;
        EXPECT_TRUE(cut.failed()) << length;
    }
    // Only the kind changes, from 8 to 12; the rest of the record is intact and cannot be the
    // cause of the failure.
    JXAData matrix("\x0c" + kVec2Record.substr(1));
    EXPECT_FALSE(JXAValue::createValue(matrix, nullptr));
    EXPECT_TRUE(matrix.failed());
}

TEST(Value, ReadsEveryKindFromJson) {
    // Colour parts wrap to a byte: 300 - 256 = 44, while -3.5 is cut to -3 and becomes 253.
    // Strings are stored encoded, and the accented letter checks that more than ASCII survives.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"t":0,"v":[0.5]})", "0.500000"},
        {R"({"t":1,"v":[3]})", "3.000000"},
        {R"({"t":2,"v":[-7]})", "-7"},
        {R"({"t":4,"v":[")" + JXACoder::stringToASCII("héllo") + R"("]})", "héllo"},
        {R"({"t":5,"v":[1,2,3,4]})", "{1.000000,2.000000,3.000000,4.000000}"},
        {R"({"t":6,"v":[1,2]})", "{1.000000,2.000000}"},
        {R"({"t":7,"v":[1,2,3]})", "{1.000000,2.000000,3.000000}"},
        {R"({"t":8,"v":[1,2]})", "{1.000000,2.000000}"},
        {R"({"t":9,"v":[300,-3.5,0,255]})", "{44,253,0,255}"},
        {R"({"t":10,"v":[1,2,3]})", "{1,2,3}"},
        {R"({"t":11,"v":[4,3,2,1]})", "{4.000000,3.000000,2.000000,1.000000}"},
    };
    for (const auto& [text, expected] : cases) {
        const auto value = fromJson(text);
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(value->toString(), expected);
    }
    EXPECT_TRUE(fromJson(R"({"t":3,"v":[2]})")->boolValue());
    EXPECT_FALSE(fromJson(R"({"t":3,"v":[0]})")->boolValue());
}

TEST(Value, MalformedJsonGivesNoValue) {
    // All of these parse as JSON, so the refusal comes from the value reader: no object, a missing
    // or mistyped field, too few numbers, or an unknown kind.
    for (const char* text :
         {"[]", "{}", R"({"t":1})", R"({"t":"1","v":[1]})", R"({"t":1,"v":1})", R"({"t":8,"v":[1]})",
          R"({"t":8,"v":[1,"2"]})", R"({"t":4,"v":[1]})", R"({"t":12,"v":[1]})", R"({"t":-1,"v":[1]})"}) {
        EXPECT_FALSE(fromJson(text)) << text;
    }
}

TEST(Value, JsonLinksAreEnteredUnderTheStoredIdAndRemovedWhenTheyNameNothing) {
    const auto player = make<JXAnimNode>();
    // The element after the value's own numbers is the uniform location, here 5 after the two of
    // the vec2.
    const auto linked = fromJson(R"({"t":8,"v":[1,2,5],"id":4,"bid":1,"o":1})", player);
    EXPECT_EQ(linked->id(), 4);
    EXPECT_EQ(linked->uniformLocation(player), 5);
    EXPECT_TRUE(linked->curve(player));
    EXPECT_TRUE(linked->originValue(player));

    // The new value is dropped at once, but it was entered under id 4. Its unknown curve therefore
    // removes the one that `linked`, with the same id, had.
    fromJson(R"({"t":8,"v":[1,2],"id":4,"bid":99,"rnid":99,"var":"none"})", player);
    EXPECT_FALSE(linked->curve(player));
    EXPECT_FALSE(fromJson(R"({"t":2,"v":[1],"o":2})", player)->originValue(player));
}

TEST(Value, InterpolatesByKind) {
    // Whole numbers are cut, not rounded: 1.5 becomes 1, and 127.5 in the colours below becomes
    // 127.
    EXPECT_EQ(halfway(JXAInt(0), JXAInt(3)), "1");
    EXPECT_EQ(halfway(JXAFloat(1), JXAInt(2)), "1.500000");
    // A vec2 and a size do not blend, so the earlier key's value is held.
    EXPECT_EQ(halfway(JXAVec2({2, 4}), JXASize({8, 8})), "{1.000000,2.000000}");
    EXPECT_EQ(halfway(JXARect({0, 0, 10, 10}), JXARect({10, 20, 0, 30})), "{5.000000,10.000000,5.000000,20.000000}");
    EXPECT_EQ(halfway(JXAColor4B({0, 255, 10, 0}), JXAColor4B({255, 0, 10, 1})), "{127,127,10,0}");
    EXPECT_EQ(halfway(JXAString("held"), JXAString("next")), "held");
    EXPECT_TRUE(halfway(JXAMat4(Mat4{0}), JXAMat4(Mat4{1})).starts_with("{0.5000,0.0000,"));
}

TEST(Value, TwoKeysOnOneFrameGiveNothingButForTexts) {
    JXAInt number(1), numberOut(0);
    JXAString text("early"), textOut("");
    // Keys on the same frame leave no span to divide by, so numbers give null. A text needs no
    // progress and returns the earlier key.
    EXPECT_FALSE(number.calculateInterpolation(3, 3, 3, &number, &numberOut, nullptr));
    EXPECT_EQ(text.calculateInterpolation(3, 3, 3, &textOut, &textOut, nullptr)->stringValue(), "early");
    // The frames are fine here; an output of another kind is what gives null.
    EXPECT_FALSE(number.calculateInterpolation(1, 0, 2, &number, &textOut, nullptr));
}

TEST(Value, TheCurveOfTheLaterKeyShapesTheProgress) {
    const auto player = make<JXAnimNode>();
    JXAFloat from(0), to(100), out(0);
    // Frame 2 of 0 to 10 is a progress of 0.2, which without a curve gives 20.
    const auto atOneFifth = [&] { return from.calculateInterpolation(2, 0, 10, &to, &out, player)->floatValue(); };
    from.setCurve(JXABeziers::beziersByIndex(JXABeziers::kEaseInOut, player), player);
    EXPECT_FLOAT_EQ(atOneFifth(), 20);
    to.setCurve(JXABeziers::beziersByIndex(JXABeziers::kLinear, player), player);
    EXPECT_FLOAT_EQ(atOneFifth(), 20);
    to.setCurve(from.curve(player), player);
    EXPECT_LT(atOneFifth(), 19);
}

TEST(Value, Compares) {
    // The results are 1, 0 and -1, with -2 for values that cannot be ordered: other kinds, null,
    // or unequal sizes.
    const auto compare = [](const JXAValue& a, const JXAValue& b) { return a.compare(&b); };
    EXPECT_EQ(compare(JXADouble(2), JXADouble(1)), 1);
    // NaN is neither greater than nor equal to anything, which leaves -1.
    EXPECT_EQ(compare(JXAFloat(std::numeric_limits<float>::quiet_NaN()), JXAFloat(1)), -1);
    EXPECT_EQ(compare(JXAString("ab"), JXAString("abc")), -1);
    // Bytes compare as unsigned: the accented letter starts with 0xC3 in UTF-8, above 'z' at 0x7A.
    EXPECT_EQ(compare(JXAString("é"), JXAString("z")), 1);
    EXPECT_EQ(compare(JXAVec2({1, 5}), JXAVec2({1, 2})), 1);
    EXPECT_EQ(compare(JXABool(true), JXABool(false)), -1);
    EXPECT_EQ(compare(JXASize({1, 2}), JXASize({1, 2})), 0);
    EXPECT_EQ(compare(JXASize({1, 2}), JXASize({1, 1})), -2);
    EXPECT_EQ(compare(JXASize({1, 2}), JXAVec2({1, 2})), -2);
    EXPECT_EQ(JXAInt(0).compare(nullptr), -2);
}

TEST(Value, CopyCarriesTheSubstituteAndCopyFromCarriesTheOrigin) {
    const auto player = make<JXAnimNode>();
    const auto source = fromJson(R"({"t":2,"v":[5,9],"bid":1,"o":1})", player);
    JXAInt substitute(6);
    source->setUserData(&substitute, player);

    const auto twin = source->copy(player);
    // The same address comes back, not a copy, so the substitute must outlive its use.
    EXPECT_EQ(twin->getUserData(player), &substitute);
    EXPECT_EQ(twin->curve(player), source->curve(player));
    EXPECT_FALSE(twin->originValue(player));

    JXAFloat otherKind(1);
    otherKind.copyFrom(source.get(), player);
    // Between different kinds the number stays, but the links below are still taken over.
    EXPECT_EQ(otherKind.get(), 1);
    EXPECT_EQ(otherKind.uniformLocation(player), 9);
    EXPECT_EQ(otherKind.originValue(player)->intValue(), 5);
    EXPECT_FALSE(otherKind.getUserData(player));
}

TEST(ValuePool, HandsOutAReturnedValueWithoutItsCurveButWithItsUniformLocation) {
    const auto player = make<JXAnimNode>();
    JXAValuePool& pool = *JXAValuePool::getInstance();
    auto value = fromJson(R"({"t":2,"v":[5,9],"id":1,"bid":1})", player);
    pool.put(std::move(value), player);

    // A request for another kind must not receive the waiting Int.
    EXPECT_EQ(pool.get(enValueType::Float)->type(), enValueType::Float);
    value = pool.get(enValueType::Int);
    EXPECT_EQ(value->id(), 1);
    EXPECT_FALSE(value->curve(player));
    // A reused value keeps its id and with it the old uniform location, so whoever takes one from
    // the pool must expect both.
    EXPECT_EQ(value->uniformLocation(player), 9);

    pool.put(std::move(value), player);
    pool.releaseUnusedObject();
    // After the release a new value is made, so the old id does not return.
    EXPECT_NE(pool.get(enValueType::Int)->id(), 1);
}

}  // namespace
}  // namespace quorrix::JXANIM

/*
 * Checks the engine's basic parts one at a time: reference counting and the release pool, the
 * value classes, text and number conversion, Base64, and random numbers. The tests share no
 * objects of their own; most compare small inputs with exact results, above all at the limits and
 * with broken input.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "engine/base/Base64.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/base/Values.h"

namespace quorrix {
namespace {

TEST(Ref, AnAutoreleasedObjectLivesToTheEndOfTheFrame) {
    // The pool holds the one strong reference, so draining it destroys the string and the weak
    // pointer turns null.
    const Weak<String> weak = autorelease(make<String>("hello"));
    ASSERT_TRUE(weak);
    EXPECT_EQ(weak->value(), "hello");
    ReleasePool::drain();
    EXPECT_FALSE(weak);
}

TEST(Ref, ADestructorMayHoldItsOwnObjectAndFillThePool) {
    struct Awkward : Ref {
        explicit Awkward(int& deaths) : deaths(deaths) {}
        ~Awkward() override {
            // Raises and drops the count of an object already being destroyed, which must not
            // start a second destruction.
            const Ptr<Ref> self = this;
            EXPECT_FALSE(Weak<Ref>(this));
            // The first death puts a new object into the pool while it is being drained. The same
            // drain has to take that one too, which gives 2 deaths; the second adds nothing, so it
            // ends.
            if (++deaths == 1) autorelease(make<Awkward>(deaths));
        }
        int& deaths;
    };
    int deaths = 0;
    autorelease(make<Awkward>(deaths));
    ReleasePool::drain();
    EXPECT_EQ(deaths, 2);
}

TEST(Ref, AGuardedClosureFallsSilentWithItsOwner) {
    auto owner = make<Null>();
    auto twice = whileAlive(owner, [](int n) { return 2 * n; });
    EXPECT_EQ(twice(4), 8);
    owner.reset();
    // With the owner gone the closure is not called and the result is a plain 0.
    EXPECT_EQ(twice(4), 0);
}

TEST(Values, ADictionaryKeepsItsOrderThroughChanges) {
    Dictionary dictionary;
    for (const char* key : {"z", "a", "m", "b"}) dictionary.setInt(key, 1);
    // Overwriting keeps z in first place, even with a value of another kind. Asked for a number,
    // that text then gives the caller's default.
    dictionary.setString("z", "again");
    dictionary.remove("a");
    dictionary.setInt("b", 7);

    std::string keys;
    for (const auto& [key, value] : dictionary) keys += key;
    EXPECT_EQ(keys, "zmb");
    EXPECT_EQ(dictionary.getInt("b"), 7);
    EXPECT_EQ(dictionary.getInt("z", -1), -1);
}

TEST(Values, NumbersSaturate) {
    // A plain cast from a double outside the integer's range is undefined in C++, so the limits
    // have to be applied first.
    EXPECT_EQ(Number(1e300).intValue(), INT_MAX);
    EXPECT_EQ(Number(-3e9).intValue(), INT_MIN);
    EXPECT_EQ(Number(-3e9).longValue(), -3'000'000'000);
    EXPECT_EQ(Number(-2.9).intValue(), -2);
}

TEST(Text, FillIsSafeWithAnyPattern) {
    EXPECT_EQ(fill("%s beat %d %% of us", "Ana", 92), "Ana beat 92 % of us");
    // A width is a minimum that counts the sign: 123 is not cut to two digits, and -4 becomes -04.
    EXPECT_EQ(fill("%02d:%02d %03d", 7, 123, -4), "07:123 -04");
    // Unknown or unfilled placeholders stay as they are, and an inserted %s is not filled in turn.
    EXPECT_EQ(fill("%n %d %s 5%", "%s"), "%n %s %s 5%");
}

TEST(Text, WholeAndLeadingNumbers) {
    EXPECT_EQ(parseInt("-12"), -12);
    for (const char* text : {"", "12x", " 1", "99999999999"}) EXPECT_FALSE(parseInt(text)) << text;
    for (const char* text : {"inf", "nan", "1e99"}) EXPECT_FALSE(parseFloat(text)) << text;
    // The leading forms skip spaces, stop at the first foreign character and saturate, where
    // parseInt refuses such text.
    EXPECT_EQ(leadingInt(" +12x"), 12);
    EXPECT_EQ(leadingInt("-99999999999"), INT_MIN);
    EXPECT_EQ(leadingDouble("0.5s"), 0.5);
}

TEST(Text, UnicodeSurvivesAndBrokenSequencesAreMarked) {
    EXPECT_TRUE(toUtf16("é方😀") == u"é方😀");
    EXPECT_EQ(toUtf8(u"é方😀"), "é方😀");
    // Two bytes of a three-byte character: each stray byte gets its own mark.
    EXPECT_TRUE(toUtf32("a\xe6\x96") == U"a\ufffd\ufffd");
    // The first half of a surrogate pair with no second half. It is marked, and the a after it
    // survives; the escape takes four digits, so that a is a letter of its own.
    EXPECT_EQ(toUtf8(std::u16string{0xd83d, u'a'}), "\ufffda");
}

TEST(Base64, CodesBothWaysAndRefusesForeignText) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe", "//4="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
    EXPECT_FALSE(base64Decode("Zm9*"));
    // Five characters leave one over, whose 6 bits cannot make a byte.
    EXPECT_FALSE(base64Decode("Zm9vY"));
}

TEST(Random, ASeedReplaysAndBothEndsAreDrawn) {
    Random first(7), second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int number = first.between(-2, 2);
        ASSERT_EQ(number, second.between(-2, 2));
        seen.insert(number);
    }
    // The set is sorted, so this proves both that the two ends occur and that nothing outside them
    // does. In 200 draws from five values, missing one is practically impossible.
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1, 2));
}

}  // namespace
}  // namespace quorrix

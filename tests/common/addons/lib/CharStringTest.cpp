/*
 * Checks a text class through its visible behaviour: construction and joining, comparison, reading
 * from and writing to streams, and trimming. The tests are independent, and each builds its own
 * strings and streams. Within the stream tests the order of calls matters, because one stream is
 * read piece by piece and a later expectation depends on how much the earlier reads consumed. The
 * fail state of the stream is checked together with the text, since a caller needs both to tell an
 * empty line from the end of input.
 */
#include "common/addons/lib/CharString.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// A null pointer may stand on either side of a join, in an assignment or in a comparison, and
// counts as "" in all of them. The last check compares a default-constructed string with null and
// expects them equal.
TEST(CharStringTest, NullTextActsAsEmptyEverywhere) {
    const char* null = nullptr;
    EXPECT_STREQ(CharString(null).c_str(), "");
    CharString assigned("x");
    assigned = null;
    EXPECT_STREQ(assigned.c_str(), "");
    EXPECT_EQ(CharString("ab") + null, "ab");
    EXPECT_EQ(null + CharString("ab"), "ab");
    EXPECT_EQ(ConcatStrings(null, null), "");
    EXPECT_EQ(ConcatStrings("a", null), "a");
    CharString appended("ab");
    appended += null;
    EXPECT_EQ(appended, "ab") << "+= null must leave the value unchanged";
    EXPECT_EQ(CharString(), null);
}

TEST(CharStringTest, ConcatenationAndAppendKeepOrder) {
    const CharString a("Old "), b("Guard");
    EXPECT_EQ(a + b, "Old Guard");
    EXPECT_EQ(a + "Guard", "Old Guard");
    EXPECT_EQ("Old " + b, "Old Guard");
    // The copy is changed by both forms of append while its source is checked afterwards, so a
    // shallow copy would show up in `a`.
    CharString c(a);
    c += b;
    c += "!";
    EXPECT_EQ(c, "Old Guard!");
    EXPECT_EQ(a, "Old ") << "the copy shares no buffer with its source";
    EXPECT_EQ(c.Length(), 10);
}

TEST(CharStringTest, AssigningOwnTextIsSafe) {
    CharString s("Grenadiers");
    // The argument points into the buffer that the assignment replaces. An assignment that
    // released or overwrote that buffer before copying would read lost text.
    s = s.c_str();
    EXPECT_EQ(s, "Grenadiers");
    // Skipping 5 characters of "Grenadiers" leaves "diers". Source and destination overlap here
    // without starting at the same address.
    s = s.c_str() + 5; // a part of its own text
    EXPECT_EQ(s, "diers");
    const CharString& self = s;
    s = self;
    EXPECT_EQ(s, "diers");
    // The source must be read at its old length: the append may move the buffer, and its own
    // terminator is overwritten as the text grows.
    s += s.c_str();
    EXPECT_EQ(s, "diersdiers");
}

TEST(CharStringTest, FromStreamTakesWholeText) {
    std::ostringstream out;
    out << "Turn " << 12 << " of " << 20;
    EXPECT_EQ(CharString(out), "Turn 12 of 20");
}

// The sign column gives the expected order, and a shorter text sorts before a longer one that
// begins with it. Byte 0x80 counts as 128 and so sorts after 'a' (97); read as a signed char it
// would be -128 and sort before.
TEST(CharStringTest, ComparesAsUnsignedBytes) {
    struct Case {
        const char* left;
        const char* right;
        int sign;
    };
    const Case cases[] = {
        {"abc", "abc", 0},
        {"abc", "abd", -1},
        {"ab", "abc", -1},
        {"", "a", -1},
        {"\x80", "a", 1}, // high bytes sort after ASCII even where char is
                          // signed
        {"B", "a", -1},
        {"", "", 0},
    };
    // Each row runs six operators twice, once against another CharString and once against a plain
    // pointer, so the two sets of overloads can't drift apart.
    for (const Case& c : cases) {
        const CharString l(c.left), r(c.right);
        const std::string label = std::string(c.left) + " vs " + c.right;
        EXPECT_EQ(l == r, c.sign == 0) << label;
        EXPECT_EQ(l != r, c.sign != 0) << label;
        EXPECT_EQ(l < r, c.sign < 0) << label;
        EXPECT_EQ(l <= r, c.sign <= 0) << label;
        EXPECT_EQ(l > r, c.sign > 0) << label;
        EXPECT_EQ(l >= r, c.sign >= 0) << label;
        EXPECT_EQ(l == c.right, c.sign == 0) << label;
        EXPECT_EQ(l != c.right, c.sign != 0) << label;
        EXPECT_EQ(l < c.right, c.sign < 0) << label;
        EXPECT_EQ(l <= c.right, c.sign <= 0) << label;
        EXPECT_EQ(l > c.right, c.sign > 0) << label;
        EXPECT_EQ(l >= c.right, c.sign >= 0) << label;
    }
}

// Only one carriage return before the line end is dropped: "two\r\r\n" reads as "two\r". An empty
// line is a successful read of "".
TEST(CharStringTest, ReadLineDropsOneTrailingCarriageReturn) {
    std::istringstream in("plain\nwindows\r\ntwo\r\r\n\nlast");
    const char* expected[] = {"plain", "windows", "two\r", "", "last"};
    CharString line("stale");
    for (const char* e : expected) {
        line.ReadLine(in, '\n');
        EXPECT_FALSE(in.fail()) << e;
        EXPECT_EQ(line, e);
    }
    // "last" has no line end after it but was still read without failure. Only this further read,
    // which finds no characters, fails, and it also clears the old text.
    line.ReadLine(in, '\n');
    EXPECT_TRUE(in.fail()) << "reading past the end must leave the fail state";
    EXPECT_EQ(line, "");
}

// The longest line that fits has 10239 characters. Of 12000 characters the first 10239 are kept
// and the stream is left failed, so a caller must test the stream to notice the cut.
TEST(CharStringTest, ReadLineOfOverlongLineFailsAndKeepsItsStart) {
    std::istringstream exact(std::string(10239, 'x') + "\nnext");
    CharString line;
    line.ReadLine(exact, '\n');
    EXPECT_FALSE(exact.fail()) << "a line of 10239 characters still fits";
    EXPECT_EQ(line.Length(), 10239);

    std::istringstream longer(std::string(12000, 'y') + "\n");
    line.ReadLine(longer, '\n');
    EXPECT_TRUE(longer.fail());
    EXPECT_EQ(line.Length(), 10239);
    EXPECT_EQ(line, std::string(10239, 'y').c_str());

    // Nothing of a longer line read before shows in a shorter one.
    std::istringstream after(std::string("ab\0cd\n", 6) + "z\n");
    // The explicit length 6 keeps the embedded zero byte in the input. The text ends at that byte,
    // so the line reads as "ab"; "cd" is consumed with it and does not appear in the next read,
    // which gives "z".
    for (const char* e : {"ab", "z"}) {
        line.ReadLine(after, '\n');
        EXPECT_FALSE(after.fail()) << e;
        EXPECT_EQ(line, e);
    }
    line.ReadLine(after, '\n');
    EXPECT_EQ(line, "") << "nothing is left after the end";
}

// Leading white space is skipped and a word ends at the next white space. A word of 1500
// characters comes out in two reads, 1023 and then 477, without the stream failing, so one read is
// not proof of a whole word.
TEST(CharStringTest, ReadTakesOneWordOfAtMost1023Characters) {
    std::istringstream in("  Ney\tDavout\n" + std::string(1500, 'w') + " end");
    CharString word;
    EXPECT_TRUE(word.Read(in));
    EXPECT_EQ(word, "Ney");
    word.Read(in);
    EXPECT_EQ(word, "Davout");
    word.Read(in);
    EXPECT_EQ(word.Length(), 1023);
    word.Read(in);
    EXPECT_EQ(word, std::string(1500 - 1023, 'w').c_str()) << "the rest of the word stays";
    word.Read(in);
    EXPECT_EQ(word, "end");
    EXPECT_FALSE(word.Read(in));
}

TEST(CharStringTest, WriteAndWriteLine) {
    std::ostringstream out;
    CharString("3 5").WriteLine(out, '\n');
    // `Write` adds no line end and its result accepts further output, which is why '|' follows
    // "tail" directly.
    CharString("tail").Write(out) << '|' << CharString("x");
    EXPECT_EQ(out.str(), "3 5\ntail|x");
}

// Empty text counts as blank. Byte 0xA0, a no-break space in some encodings, does not.
TEST(CharStringTest, IsBlankOnlyForWhiteSpace) {
    struct Case {
        const char* text;
        bool blank;
    };
    const Case cases[] = {
        {"", true},     {" ", true},    {"\t \t", true}, {" \r\n\v\f", true},
        {" a ", false}, {"\t.", false}, {"\xa0", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharString(c.text).IsBlank(), c.blank) << '"' << c.text << '"';
    }
}

// Only the last character is examined: "path//" loses one slash, a character that does not match
// changes nothing, and empty text stays empty.
TEST(CharStringTest, StripTrailingRemovesOnlyOneMatchingCharacter) {
    CharString s("path//");
    s.StripTrailing('/');
    EXPECT_EQ(s, "path/");
    s.StripTrailing('x');
    EXPECT_EQ(s, "path/");
    CharString empty;
    empty.StripTrailing('/');
    EXPECT_EQ(empty, "");
}

} // namespace

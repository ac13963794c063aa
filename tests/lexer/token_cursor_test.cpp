// Tests of the token cursor and the scans, held to the token classes.

#include "support/token_cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fatal_error.h"
#include "lexer/char_classes.h"
#include "support/token_predicates.h"
#include "support/token_texts.h"

namespace sl {
namespace {

std::vector<std::string> scan(std::string_view text) {
  return testing::tokenTexts(tokenize(text));
}

// Growing a token as plainly defined: walk the text, testing the whole
// candidate with each next byte appended, and stop at the first refusal.
template <typename Accepts>
std::string takeGrowingPrefix(Accepts accepts, std::string_view text, std::string start) {
  for (char c : text) {
    if (!accepts(start + c)) break;
    start += c;
  }
  return start;
}

// The tokenizer built from that definition, slow but plain.
std::vector<std::string> scanByDefinition(std::string_view text) {
  std::vector<std::string> out;
  std::size_t p = 0;
  for (;;) {
    while (p < text.size() && isWhitespace(static_cast<unsigned char>(text[p]))) ++p;
    if (p == text.size()) return out;
    if (text.substr(p, 3) == "-->") {
      out.emplace_back("-->");
      p += 3;
      continue;
    }
    const std::string token =
        takeGrowingPrefix([](const std::string& c) { return isValidToken(c); }, text.substr(p), "");
    if (token.empty()) {
      out.push_back("!Invalid Small Lisp Expression " + std::string(text.substr(p)));
      return out;
    }
    p += token.size();
    out.push_back(token);
  }
}

using Tokens = std::vector<std::string>;

TEST(Tokenizer, Splits) {
  struct Case {
    std::string text;
    Tokens tokens;
  };
  const Case cases[] = {
      {" \t ", {}},
      {"", {}},
      {"f[x; y]", {"f", "[", "x", ";", "y", "]"}},
      {"[p --> a; q --> b]", {"[", "p", "-->", "a", ";", "q", "-->", "b", "]"}},
      {"x-->y", {"x", "-->", "y"}},
      {"\"hi there\" x", {"\"hi there\"", "x"}},
      {"\"open text", {"\"open text"}},
      {"12ab", {"12", "ab"}},
      {"0x1F", {"0", "x1F"}},
      {"aB9c", {"aB9c"}},
      {"((", {"(", "("}},
      {"-5", {"-", "5"}},
      {"--->", {"-", "-->"}},
      {"\"a\"b\"", {"\"a\"", "b", "\""}},
      {"\"ab\"\"c", {"\"ab\"\"", "c"}},
      {"\"x-->y\" z", {"\"x-->y\"", "z"}},
      {"a\xA0"
       "b\x0B"
       "c\rd",
       {"a", "b", "c", "d"}},
      {"\xDF\xFFx\xC0", {"\xDF\xFFx\xC0"}},
      {std::string("\"\x80\x00\xFF\"", 5), {std::string("\"\x80\x00\xFF\"", 5)}},
      {"F(x)", {"!Invalid Small Lisp Expression F(x)"}},
      {"a, b", {"a", "!Invalid Small Lisp Expression , b"}},
      {"(a b) +", {"(", "a", "b", ")", "!Invalid Small Lisp Expression +"}},
      {"-->>", {"-->", "!Invalid Small Lisp Expression >"}},
      {"- ->", {"-", "-", "!Invalid Small Lisp Expression >"}},
      {"ab_c", {"ab", "!Invalid Small Lisp Expression _c"}},
      {"x \x80y", {"x", "!Invalid Small Lisp Expression \x80y"}},
      {std::string("a\0b", 3), {"a", std::string("!Invalid Small Lisp Expression \0b", 33)}},
  };
  for (const Case& c : cases) EXPECT_EQ(scan(c.text), c.tokens) << c.text;
}

// Every text up to five bytes long over an alphabet that reaches each token
// class and its boundaries splits exactly as growing by definition does.
TEST(Tokenizer, AgreesWithGrowingByDefinition) {
  const std::string alphabet = std::string("a1\"->( ]A", 9) + "\xDF\xA0\x80";
  std::vector<std::string> texts{""};
  for (int length = 1; length <= 5; ++length) {
    std::vector<std::string> longer;
    for (const std::string& t : texts) {
      if (t.size() + 1 != static_cast<std::size_t>(length)) continue;
      for (char c : alphabet) longer.push_back(t + c);
    }
    for (const std::string& t : longer) ASSERT_EQ(scan(t), scanByDefinition(t)) << t;
    texts.insert(texts.end(), longer.begin(), longer.end());
  }
}

TEST(Tokenizer, FailureWaitsUntilItsPositionIsAsked) {
  const std::string text = "a !b";
  TokenCursor tokens = tokenize(text);  // does not raise
  ASSERT_FALSE(tokens.atEndOrRaise());
  EXPECT_EQ(tokens.first(), "a");
  const TokenCursor after = tokens.tail();  // does not raise either
  try {
    after.atEndOrRaise();
    FAIL() << "the failure was not raised";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message(), "Invalid Small Lisp Expression !b");
  }
}

TEST(Tokenizer, PositionsAreIndependentValues) {
  const TokenCursor start = tokenize("x y");
  const TokenCursor second = start.tail();
  EXPECT_EQ(second.first(), "y");
  EXPECT_EQ(start.first(), "x");  // reading on consumed nothing
  EXPECT_TRUE(second.tail().atEndOrRaise());
}

TEST(Tokenizer, LongTokensWhole) {
  const std::string quoted = "\"" + std::string(1 << 20, 'q');
  EXPECT_EQ(scan(quoted), Tokens{quoted});
  const std::string name = "n" + std::string(1 << 20, '7');
  EXPECT_EQ(scan(name + " 1"), (Tokens{name, "1"}));
}

// The run of letters and digits that ends a name, found many bytes at a
// time, ends where testing one byte at a time ends it: every byte value at
// every place of a run longer than the bytewise start and several turns of
// 32 bytes and of 16, and runs of every length up to the end of the text.
TEST(Tokenizer, FastRunOfLettersAndDigitsAgreesWithBytewise) {
  const auto bytewise = [](const std::string& text, std::size_t from) {
    return token_scan::skipWhile(text.data() + from, text.data() + text.size(), isLetterOrDigit);
  };
  const auto fast = [](const std::string& text, std::size_t from) {
    return token_scan::endOfLettersOrDigits(text.data() + from, text.data() + text.size());
  };
  for (int value = 0; value < 256; ++value) {
    for (std::size_t at = 0; at < 100; ++at) {
      std::string text =
          "aZ9\xDF\xC0\xFF"
          "b" +
          std::string(93, 'q');
      text[at] = static_cast<char>(value);
      for (std::size_t from : {std::size_t{0}, std::size_t{1}, std::size_t{5}}) {
        ASSERT_EQ(fast(text, from), bytewise(text, from)) << value << " at " << at;
      }
    }
  }
  for (std::size_t length = 0; length < 110; ++length) {
    const std::string text = "x" + std::string(length, '7');
    EXPECT_EQ(fast(text, 0), bytewise(text, 0)) << length;
  }
}

}  // namespace
}  // namespace sl

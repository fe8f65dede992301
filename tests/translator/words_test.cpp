// The words of the language told from the program's own names: every keyword, word operator
// and built-in function of the vocabulary is a word of the language, and a name that differs
// from one of them in a letter, in case or in length is the program's own.
#include <gtest/gtest.h>

#include <string>

#include "language.h"
#include "translat.h"

namespace {

TEST(Words, EveryWordOfTheVocabularyIsKnown)
{
    for (const language::Keyword& word : language::kKeywords)
        EXPECT_TRUE(IsClassicWord(word.text)) << word.text;
    for (const language::WordOperator& word : language::kWordOperators)
        EXPECT_TRUE(IsClassicWord(word.text)) << word.text;
    for (const language::MathFunction& word : language::kMathFunctions)
        EXPECT_TRUE(IsClassicWord(word.text)) << word.text;
}

TEST(Words, NamesNearAWordAreTheProgramsOwn)
{
    for (const language::Keyword& keyword : language::kKeywords) {
        const std::string word(keyword.text);
        std::string upper = word;
        upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
        std::string lastChanged = word;
        lastChanged.back() = lastChanged.back() == 'z' ? 'a' : static_cast<char>(lastChanged.back() + 1);
        std::string middleChanged = word;
        middleChanged[word.size() / 2] = '_';
        for (const std::string& name : {upper, lastChanged, middleChanged, word + "x", word + "1", word.substr(1),
                                        word.substr(0, word.size() - 1), "_" + word})
            EXPECT_FALSE(IsClassicWord(name)) << name;
    }
}

TEST(Words, FirstWordsOfTwoWordKeywordsAloneAreNames)
{
    for (const language::TwoWordKeyword& keyword : language::kTwoWordKeywords) {
        EXPECT_FALSE(IsClassicWord(keyword.first)) << keyword.first;
        EXPECT_FALSE(IsClassicWord(keyword.second)) << keyword.second;
    }
}

TEST(Words, ShortAndLongNames)
{
    for (const char* name : {"", "s", "x", "_", "i1", "abcdefghijklmn", "abcdefghijklmnopqrstuvwxyz"})
        EXPECT_FALSE(IsClassicWord(name)) << name;
}

}  // namespace

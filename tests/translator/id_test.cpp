// The identifier tables: two lists, each searched and walked newest first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "id.h"

namespace {

// Checks that IDList hands back the right record for a name through adding, hiding and deleting.
// Each test builds its own list, keeps the pointers AddID returns and compares them with what
// GetID, GetVisibleID and Records give. Comparing pointers rather than names is what tells a local
// record from the global one of the same name. A kept pointer is used only until DeleteLocal or
// DeleteGlobal removes its list.
constexpr unsigned kGlobal = 0;
constexpr unsigned kLocal = 1;

// Copies the names out in the order Records gives them, so one comparison with a literal list
// checks both content and order.
std::vector<std::string> Names(const IDList& list, unsigned bDom)
{
    std::vector<std::string> names;
    for (const ID* record : list.Records(bDom))
        names.push_back(record->bName);
    return names;
}

// How a statement looks a name up: the local list hides the global one.
ID* LookUp(IDList& list, const std::string& name)
{
    // Spells out the rule with two separate searches, which makes it a reference to hold
    // GetVisibleID against.
    ID* local = list.GetID(name, kLocal);
    return local != nullptr ? local : list.GetID(name, kGlobal);
}

TEST(IDList, TheVisibleRecordIsTheLocalOneElseTheGlobalOne)
{
    IDList list;
    EXPECT_EQ(nullptr, list.GetVisibleID("x"));
    ID* globalX = list.AddID("x", kGlobal);
    ID* globalY = list.AddID("y", kGlobal);
    EXPECT_EQ(globalX, list.GetVisibleID("x"));
    // From here x stands in both lists, y only in the global one and z only in the local one.
    ID* localX = list.AddID("x", kLocal);
    ID* localZ = list.AddID("z", kLocal);
    // The name w is in neither list, so both ways of looking up must agree on null as well.
    for (const std::string name : {"x", "y", "z", "w"})
        EXPECT_EQ(LookUp(list, name), list.GetVisibleID(name)) << name;
    EXPECT_EQ(localX, list.GetVisibleID("x"));
    EXPECT_EQ(globalY, list.GetVisibleID("y"));
    EXPECT_EQ(localZ, list.GetVisibleID("z"));
    list.DeleteLocal();
    // The global x was hidden, not replaced, so the pointer taken before the local x existed must
    // come back.
    EXPECT_EQ(globalX, list.GetVisibleID("x"));
    EXPECT_EQ(nullptr, list.GetVisibleID("z"));
}

TEST(IDList, EmptyListsFindNothing)
{
    IDList list;
    EXPECT_EQ(nullptr, list.GetID("x", kLocal));
    EXPECT_EQ(nullptr, list.GetID("x", kGlobal));
    EXPECT_TRUE(list.Records(kLocal).empty());
    EXPECT_TRUE(list.Records(kGlobal).empty());
}

TEST(IDList, NewRecordStartsBlankWithItsName)
{
    IDList list;
    // Fourteen letters, which must be kept whole and not cut to a fixed width.
    const ID* record = list.AddID("abcdefghijklmn", kGlobal);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ("abcdefghijklmn", record->bName);
    EXPECT_EQ(0, record->bUtil);
    EXPECT_EQ(0, record->wType);
    EXPECT_FALSE(record->bRoutine);
    EXPECT_TRUE(record->pInfo.empty());
}

TEST(IDList, RecordsComeNewestFirstAndAreFoundByName)
{
    IDList list;
    list.AddID("a", kLocal);
    ID* b = list.AddID("b", kLocal);
    list.AddID("c", kLocal);
    EXPECT_EQ((std::vector<std::string>{"c", "b", "a"}), Names(list, kLocal));
    EXPECT_EQ(b, list.GetID("b", kLocal));
    // The order is c, b, a, so index 1 is b: Records must hold the same record that GetID finds,
    // not a copy.
    EXPECT_EQ(b, list.Records(kLocal)[1]);
    EXPECT_TRUE(list.Records(kGlobal).empty());
}

TEST(IDList, NamesAreCaseSensitive)
{
    IDList list;
    list.AddID("x", kGlobal);
    EXPECT_EQ(nullptr, list.GetID("X", kGlobal));
    EXPECT_NE(nullptr, list.GetID("x", kGlobal));
}

TEST(IDList, ListsAreSeparate)
{
    IDList list;
    list.AddID("g", kGlobal);
    list.AddID("l", kLocal);
    EXPECT_EQ(nullptr, list.GetID("g", kLocal));
    EXPECT_EQ(nullptr, list.GetID("l", kGlobal));
}

TEST(IDList, LocalHidesGlobalUntilDeleted)
{
    IDList list;
    ID* global = list.AddID("x", kGlobal);
    ID* local = list.AddID("x", kLocal);
    EXPECT_EQ(local, LookUp(list, "x"));
    list.DeleteLocal();
    EXPECT_EQ(global, LookUp(list, "x"));
    EXPECT_TRUE(list.Records(kLocal).empty());
}

TEST(IDList, DeleteGlobalKeepsTheLocalList)
{
    IDList list;
    list.AddID("g", kGlobal);
    list.AddID("l", kLocal);
    list.DeleteGlobal();
    EXPECT_EQ(nullptr, list.GetID("g", kGlobal));
    EXPECT_EQ((std::vector<std::string>{"l"}), Names(list, kLocal));
}

TEST(IDList, DuplicateNameFindsTheNewestRecord)
{
    IDList list;
    list.AddID("x", kLocal);
    ID* newer = list.AddID("x", kLocal);
    EXPECT_EQ(newer, list.GetID("x", kLocal));
    // The older x is hidden but stays in the list, so the size counts both records.
    EXPECT_EQ(2u, list.Records(kLocal).size());
}

TEST(IDList, ListIsUsableAgainAfterDeletion)
{
    IDList list;
    list.AddID("a", kLocal);
    list.DeleteLocal();
    ID* again = list.AddID("a", kLocal);
    EXPECT_EQ(again, list.GetID("a", kLocal));
    EXPECT_EQ((std::vector<std::string>{"a"}), Names(list, kLocal));
}

TEST(IDList, RoutineKeepsItsParameterWords)
{
    IDList list;
    ID* routine = list.AddID("p", kGlobal);
    routine->bRoutine = true;
    // The high byte holds the parameter count: 2 * 256 is 0x0200, with the low byte left at 0.
    routine->wType = 2 * 256;  // a procedure with two parameters
    routine->pInfo = {TY_INT, TY_INT + TY_ARRAY};
    routine->bUtil = UTIL_INIT | UTIL_USED;
    const ID* found = list.GetID("p", kGlobal);
    // Stops the test here when the lookup fails, because the lines below read through found.
    ASSERT_EQ(routine, found);
    EXPECT_EQ(0x0200, found->wType);
    EXPECT_EQ((std::vector<Word>{2, 0x000A}), found->pInfo);
}

TEST(IDList, RecordsStayPutWhileTheListGrows)
{
    IDList list;
    ID* first = list.AddID("first", kGlobal);
    // Enough additions to make the list grow many times while the pointer to the first record is
    // held.
    for (int i = 0; i < 1000; ++i)
        list.AddID("v" + std::to_string(i), kGlobal);
    EXPECT_EQ(first, list.GetID("first", kGlobal));
    EXPECT_EQ("first", first->bName);
    // Newest comes first, so the oldest record is at the back.
    EXPECT_EQ(first, list.Records(kGlobal).back());
}

}  // namespace

// The table grows while names of both lists are in it, and a definition's names go at its end
// while the globals of the same names stay.
TEST(IDList, ManyNamesOfBothListsOverSeveralDefinitions)
{
    IDList list;
    std::vector<ID*> globals;
    for (int i = 0; i < 300; ++i)
        globals.push_back(list.AddID("g" + std::to_string(i), kGlobal));
    for (int definition = 0; definition < 3; ++definition) {
        std::vector<ID*> locals;
        // Even i gives an l name, odd i a g name: definition 1 adds l1, g2, l3 and so on up to
        // g200. The largest suffix is 201, below 300, so each local g name hides an existing
        // global.
        for (int i = 0; i < 200; ++i)
            locals.push_back(list.AddID((i % 2 ? "g" : "l") + std::to_string(i + definition), kLocal));
        for (int i = 0; i < 200; ++i) {
            const std::string name = (i % 2 ? "g" : "l") + std::to_string(i + definition);
            EXPECT_EQ(locals[i], list.GetVisibleID(name)) << name;
            EXPECT_EQ(locals[i], list.GetID(name, kLocal)) << name;
        }
        list.DeleteLocal();
        // Half of the deleted names were also global names, so all 300 globals are looked up
        // again, hidden or not.
        for (int i = 0; i < 300; ++i)
            EXPECT_EQ(globals[i], list.GetVisibleID("g" + std::to_string(i))) << i;
        // This is the name that i = 0 added in this definition, and no global has it.
        EXPECT_EQ(nullptr, list.GetVisibleID("l" + std::to_string(definition)));
        // The first definition added a local g1, so a null here shows that the local record went
        // while the global g1 stayed.
        EXPECT_EQ(nullptr, list.GetID("g1", kLocal));
    }
    list.DeleteGlobal();
    EXPECT_EQ(nullptr, list.GetVisibleID("g0"));
    EXPECT_TRUE(list.Records(kGlobal).empty());
}

// Definitions with names of their own, and globals declared between them: when a definition
// ends, its names go and every other name is still found, however their slots collided.
TEST(IDList, EachDefinitionsOwnNamesGoAtItsEnd)
{
    IDList list;
    std::vector<ID*> globals;
    for (int definition = 0; definition < 50; ++definition) {
        globals.push_back(list.AddID("f" + std::to_string(definition), kGlobal));
        std::vector<ID*> locals;
        for (int i = 0; i < 20; ++i)
            locals.push_back(list.AddID("d" + std::to_string(definition) + "_" + std::to_string(i), kLocal));
        // Definition 0 hides the global added just above; later ones hide a global that has
        // outlived earlier definitions.
        ID* shadow = list.AddID("f0", kLocal);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(locals[i], list.GetVisibleID("d" + std::to_string(definition) + "_" + std::to_string(i)));
        EXPECT_EQ(shadow, list.GetVisibleID("f0"));
        list.DeleteLocal();
        // Checks the globals declared so far, including f0, whose hiding record has just been
        // deleted.
        for (int i = 0; i <= definition; ++i)
            EXPECT_EQ(globals[i], list.GetVisibleID("f" + std::to_string(i))) << definition << " " << i;
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(nullptr, list.GetVisibleID("d" + std::to_string(definition) + "_" + std::to_string(i)));
    }
    // One global for each definition; none of the 21 locals that each of them added may be left
    // among these.
    EXPECT_EQ(50u, list.Records(kGlobal).size());
}

/*
 * Checks that the lists accept positions outside their range and entries that are empty, by
 * applying one change at a time to a small known list.
 */
#include <gmock/gmock.h>

#include "progression/online/IdableObjectList.h"
#include "progression/online/ObjectList.h"

namespace korvath {
namespace {

using List = ObjectList<std::string>;

/// The list A, B, A after `change`, with "." for an empty entry.
std::string after(const std::function<void(List&)>& change) {
    List list;
    list.assignArray({"A", "B", "A"});
    change(list);

    std::string text;
    for (const auto& item : list) text += item.empty() ? "." : item;
    return text;
}

TEST(ObjectList, RemovesByValueAndForgivesAnyPosition) {
    // Position 2 holds an A, and the first entry equal to it goes, which leaves B, A. Without the
    // false, both A entries go.
    EXPECT_EQ(after([](List& list) { list.remove(2, false); }), "BA");
    EXPECT_EQ(after([](List& list) { list.remove(2); }), "B");
    EXPECT_EQ(after([](List& list) { list.remove(3); }), "ABA");
    // Positions 3 and 4 are filled with empty entries so that X lands at 5.
    EXPECT_EQ(after([](List& list) { list.insert(5, "X"); }), "ABA..X");
    EXPECT_EQ(after([](List& list) { list.insert(-2, "X"); }), "XABA");
    // The value comes out of the very list that grows to take it.
    EXPECT_EQ(after([](List& list) { list.setItem(4, list.getItem(1)); }), "ABA.B");
    EXPECT_EQ(after([](List& list) { list.setItem(-1, "X"); }), "ABA");
    EXPECT_EQ(after([](List& list) { list.add(list.getItem(-1)); }), "ABA.");
    EXPECT_EQ(after([](List& list) { list.sort(); }), "AAB");
}

TEST(IdableObjectList, FindsTheFirstOfAnIdPastEmptyEntries) {
    IdableObjectList<IdableObject> list;
    // Inserting at 2 into an empty list leaves empty entries at 0 and 1, which the search has to
    // pass over, even when asked for an empty id.
    list.insert(2, std::make_shared<IdableObject>(IdableObject{.id = "7", .stuff = 1}));
    list.add(std::make_shared<IdableObject>(IdableObject{.id = "7", .stuff = 2}));

    EXPECT_EQ(list.getItemById("7")->stuff, 1);
    EXPECT_EQ(list.getItemById(""), nullptr);
}

}  // namespace
}  // namespace korvath

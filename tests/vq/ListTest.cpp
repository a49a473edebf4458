/*
 * Pins down how List handles lengths, positions, removal, look-up by id and its cursor. The
 * changing methods return the list itself, so calls are chained and each one works on the result
 * of the one before. Within a test, later expectations build on what earlier ones left behind.
 */
#include <cmath>
#include <memory>

#include <gmock/gmock.h>

#include "vq/List.h"

namespace vq {
namespace {

using testing::ElementsAre;

struct Thing {
    virtual ~Thing() = default;
};

// Lists hold it through a pointer to Thing, so its id can only be found by asking the object at
// run time whether it is an IIdable.
class NamedThing : public Thing, public IIdable {
public:
    explicit NamedThing(std::string id) : id_(std::move(id)) {}
    const std::string& id() const override { return id_; }
    void setId(std::string id) override { id_ = std::move(id); }

private:
    std::string id_;
};

TEST(List, ASingleNumberIsALengthAndMustBeAPossibleOne) {
    EXPECT_THAT(List<int>(3), ElementsAre(0, 0, 0));
    // 4294967296 is 2 to the power of 32, one more than the largest 32-bit unsigned number.
    for (const double length : {-1.0, 4294967296.0, std::nan("")}) EXPECT_THROW((List<int>(length)), std::range_error);
    EXPECT_THAT([] { return List<int>(2.5); },
                testing::ThrowsMessage<std::range_error>("Array index is not a 32-bit unsigned integer (2.5)"));
    for (const auto& [length, text] : {std::pair{std::nan(""), "NaN"}, {-1.0, "-1"}, {-HUGE_VAL, "-Infinity"}}) {
        EXPECT_THAT([length] { return List<int>(length); },
                    testing::ThrowsMessage<std::range_error>(
                        std::string("Array index is not a 32-bit unsigned integer (") + text + ")"));
    }
}

TEST(List, PositionsCountFromEitherEndAndAreHeldInRange) {
    List<int> list{1, 2, 3};
    // Without a position, insert puts the element in front. 100 is held at the end, and -1 means
    // before the last element, so 8 lands before 9.
    EXPECT_THAT(list.insert(0).insert(9, 100).insert(8, -1), ElementsAre(0, 1, 2, 3, 8, 9));
    // -2 takes the 8 and leaves five elements. 5 is then just past the end and removes nothing,
    // while -100 is held at the first element and removes the 0.
    EXPECT_THAT(list.remove(-2).remove(5).remove(-100), ElementsAre(1, 2, 3, 9));
    EXPECT_THAT(list.merge({4, 5}).merge({6, 7}, 1), ElementsAre(1, 6, 7, 2, 3, 9, 4, 5));
    // The position moves up by one for each element: 8 goes in at -2, before the 4, and 0 at -1,
    // before the 5.
    EXPECT_THAT(list.merge({8, 0}, -2), ElementsAre(1, 6, 7, 2, 3, 9, 8, 4, 0, 5));
}

TEST(List, RemovesOneOrAllInstancesEvenWhenGivenItsOwnElement) {
    List<int> list{7, 1, 7, 2, 7};
    EXPECT_THAT(list.removeObject(7, false).removeObject(42), ElementsAre(1, 7, 2, 7));
    // The argument refers to an element inside the list, which shifts during removal, so its value
    // must survive until all the sevens are gone.
    EXPECT_THAT(list.removeObject(list[1]), ElementsAre(1, 2));
}

TEST(List, LookupByIdSkipsElementsWithoutOne) {
    const auto plain = std::make_shared<Thing>();
    const auto first = std::make_shared<NamedThing>("a");
    List<std::shared_ptr<Thing>> list{plain, nullptr, first, std::make_shared<NamedThing>("a")};

    // The first match wins here, whereas removeById below takes out both elements with that id.
    EXPECT_EQ(*list.getById("a"), first);
    EXPECT_EQ(list.getById("A"), nullptr);
    EXPECT_THAT(list.removeById("a"), ElementsAre(plain, nullptr));
}

TEST(List, TheCursorWrapsAround) {
    List<char> list{'a', 'b'};
    EXPECT_EQ(*list.next(), 'a');
    EXPECT_EQ(*list.next(), 'b');
    // hasNext reports the end, yet next starts over at the first element; only an empty list
    // yields null.
    EXPECT_FALSE(list.hasNext());
    EXPECT_EQ(*list.next(), 'a');
    EXPECT_EQ(list.clear().next(), nullptr);
}

}  // namespace
}  // namespace vq

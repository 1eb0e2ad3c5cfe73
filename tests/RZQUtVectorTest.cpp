// Vectors with tracked iterators.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "RZQTestContainers.h"
#include "RZQTestUtError.h"
#include "RZQUtVector.h"

namespace
{
// Exercises a vector whose iterators know their owner and lose it when an operation invalidates
// them. Numbers fills a vector with ten times each index, so a value read through an iterator
// tells which element it stands on. Misuse has to raise an error code, which the RZQTest helpers
// catch and hand back for comparison. Counted keeps static counters that outlive a test, so a test
// using it must end with live at zero and copiesBeforeFailure negative.
constexpr unsigned int kOutOfRange = 0x80000000u;
constexpr unsigned int kNoItem = 0x80000001u;

// Pushes one element at a time, so the capacity follows the growth steps: Numbers(3) and
// Numbers(4) come out full, while Numbers(5) has capacity 6 and room for one more.
RZQUtVector<int> Numbers(int count)
{
  RZQUtVector<int> v;
  for (int i = 0; i < count; ++i)
    v.PushBack(10 * i);
  return v;
}

// Code 0 stands for nothing raised. An iterator at the end counts as valid here, since CheckValid
// accepts that position.
bool Valid(const RZQUtVectorIterator<int>& it)
{
  return RZQTestUtErrorCode([&] { it.CheckValid(); }) == 0;
}

// An element that counts its live instances and can be told to fail its
// n-th copy.
struct Counted
{
  static int live;
  // Counts down once per successful copy: 2 lets two copies through and the third throws. At 0 it
  // stays there, so later copies throw too.
  static int copiesBeforeFailure;  // negative: never fail
  int value = 0;
  Counted() { ++live; }
  explicit Counted(int v) : value(v) { ++live; }
  Counted(const Counted& other) : value(other.value)
  {
    // Has to come before live is raised: a constructor that throws gets no destructor call, so
    // live would stay one too high.
    if (copiesBeforeFailure == 0)
      throw std::runtime_error("copy failed");
    if (copiesBeforeFailure > 0)
      --copiesBeforeFailure;
    ++live;
  }
  Counted& operator=(const Counted&) = default;
  ~Counted() { --live; }
};
int Counted::live = 0;
int Counted::copiesBeforeFailure = -1;
}  // namespace

TEST(RZQUtVector, IndexOutOfRangeRaisesAtTheVectorHeader)
{
  RZQUtVector<int> empty;
  RZQUtVector<int> three = Numbers(3);
  const RZQUtVector<int>& readOnly = three;
  struct Case
  {
    const char* what;
    std::function<void()> body;
  };
  const Case cases[] = {
    {"any index of an empty vector", [&] { empty.At(0); }},
    {"the size", [&] { three.At(3); }},
    {"a negative index", [&] { three.At(static_cast<std::size_t>(-1)); }},
    {"read-only", [&] { readOnly.At(3); }},
  };
  for (const Case& c : cases)
  {
    const RZQTestRaised raised = RZQTestCatchUtError(c.body);
    EXPECT_EQ(raised.code, kOutOfRange) << c.what;
    // The place of the raise in the header is compared too, so shifting the code above it breaks
    // this even when the behaviour is unchanged. Both At overloads must report the same place.
    EXPECT_EQ(raised.line, 385) << c.what;
    EXPECT_NE(raised.file.find("RZQUtVector.h"), std::string::npos) << c.what;
  }
  EXPECT_EQ(three.At(2), 20);
  EXPECT_EQ(readOnly.At(0), 0);
}

TEST(RZQUtVector, CapacityGrowsByHalvesFromOne)
{
  RZQUtVector<int> v;
  EXPECT_EQ(v.Capacity(), 0);
  std::vector<int> capacities;
  for (int i = 0; i < 7; ++i)
  {
    v.PushBack(i);
    capacities.push_back(v.Capacity());
  }
  // A full vector grows by half its capacity, rounded down, but by at least one: 1, 2, 3, 4, then
  // 4 + 2 = 6 and 6 + 3 = 9. The sixth push still finds room.
  EXPECT_EQ(capacities, (std::vector<int>{1, 2, 3, 4, 6, 6, 9}));

  struct Case
  {
    int size;
    int grow;
    int capacity;
  };
  // The step is the larger of the request and half the capacity: 4 + 10 = 14, but 9 + 4 = 13 when
  // only 1 is asked for. A request of 0 keeps capacity 3, and an empty vector asked for 5 gets
  // just 1.
  const Case cases[] = {{0, 5, 1}, {3, 0, 3}, {3, 1, 4}, {4, 10, 14}, {9, 1, 13}};
  for (const Case& c : cases)
  {
    RZQUtVector<int> w = Numbers(c.size);
    w.Grow(c.grow);
    EXPECT_EQ(w.Capacity(), c.capacity) << c.size << " + " << c.grow;
    EXPECT_EQ(w.Size(), c.size);
  }
  RZQUtVector<int> resized;
  resized.Resize(5);  // from capacity 1, one element at a time
  EXPECT_EQ(resized.Capacity(), 6);
  EXPECT_EQ(RZQTestWalk(resized), (std::vector<int>(5, 0)));
}

TEST(RZQUtVector, EachOperationInvalidatesTheIteratorsItNames)
{
  // A vector of four elements (full when made by four pushes), an iterator
  // on each element and one at the end (index 4), and an iterator on
  // another vector that nothing may touch.
  struct Case
  {
    const char* what;
    int pushes;
    std::function<void(RZQUtVector<int>&)> operation;
    std::vector<int> invalidated;  // indices 0..4
  };
  const std::vector<int> all = {0, 1, 2, 3, 4};
  // Moving the storage invalidates all five positions, even when Grow(0) keeps the capacity.
  // Shrinking drops those from the new size up, the old end included: Resize(2) leaves 0 and 1
  // valid. InvalidateIterators takes both pointers as inclusive, so it hits 1 and 2.
  const Case cases[] = {
    {"grow by nothing still moves", 4, [](RZQUtVector<int>& v) { v.Grow(0); }, all},
    {"push when full", 4, [](RZQUtVector<int>& v) { v.PushBack(1); }, all},
    {"push with room", 5, [](RZQUtVector<int>& v) { v.PushBack(1); }, {}},
    {"shrink to 2", 4, [](RZQUtVector<int>& v) { v.Resize(2); }, {2, 3, 4}},
    {"shrink to 0", 4, [](RZQUtVector<int>& v) { v.Resize(0); }, all},
    {"resize to the size", 4, [](RZQUtVector<int>& v) { v.Resize(4); }, {}},
    {"resize beyond", 4, [](RZQUtVector<int>& v) { v.Resize(6); }, all},
    {"clear", 4, [](RZQUtVector<int>& v) { v.Clear(); }, all},
    {"assign", 4, [](RZQUtVector<int>& v) { v = Numbers(1); }, all},
    {"invalidate a range", 4, [](RZQUtVector<int>& v) { v.InvalidateIterators(&v.At(1), &v.At(2)); }, {1, 2}},
  };
  for (const Case& c : cases)
  {
    RZQUtVector<int> v = Numbers(c.pushes);
    // Brings both kinds of case to size 4: after five pushes this leaves capacity for another
    // element, after four it changes nothing and the vector stays full.
    v.Resize(4);
    RZQUtVector<int> other = Numbers(2);
    RZQUtVector<int>::Iterator elsewhere = other.Begin();
    std::vector<RZQUtVector<int>::Iterator> on;
    for (RZQUtVector<int>::Iterator it = v.Begin();; ++it)
    {
      // Stored before the test for the end, so the end iterator is kept as on[4] and is not
      // advanced, which would raise.
      on.push_back(it);
      if (it == v.End())
        break;
    }
    c.operation(v);
    for (int i = 0; i <= 4; ++i)
    {
      const bool expectInvalid = std::find(c.invalidated.begin(), c.invalidated.end(), i) != c.invalidated.end();
      EXPECT_EQ(Valid(on[i]), !expectInvalid) << c.what << ", iterator " << i;
      if (expectInvalid)
      {
        EXPECT_EQ(on[i].GetOwner(), nullptr) << c.what << ", iterator " << i;
      }
      else if (i < v.Size())
      {
        // After the push with room the size is 5, so the old end at index 4 is read as well and
        // must give the new element.
        EXPECT_EQ(*on[i], v.At(i)) << c.what << ", iterator " << i;
      }
    }
    EXPECT_EQ(*elsewhere, 0) << c.what;
  }
}

TEST(RZQUtVector, AnInvalidatedIteratorRaisesOnEveryUse)
{
  RZQUtVector<int> v = Numbers(2);
  RZQUtVector<int>::Iterator it = v.Begin();
  v.PushBack(5);  // full: grows
  const RZQUtVector<int>::Iterator& moved = it;
  struct Case
  {
    const char* what;
    std::function<void()> body;
  };
  const Case cases[] = {
    {"dereference", [&] { (void)*moved; }},
    {"advance", [&] { ++it; }},
    {"minus", [&] { (void)(moved - 0); }},
    {"check", [&] { moved.CheckValid(); }},
  };
  for (const Case& c : cases)
  {
    const RZQTestRaised raised = RZQTestCatchUtError(c.body);
    EXPECT_EQ(raised.code, kNoItem) << c.what;
    EXPECT_EQ(raised.line, 307) << c.what;
  }
}

TEST(RZQUtVector, IteratorArithmeticStaysOnElements)
{
  RZQUtVector<int> v = Numbers(3);
  struct Case
  {
    const char* what;
    bool fromEnd;
    std::ptrdiff_t n;
    int element;  // -1: out of range
  };
  // The result must be an element, index 0 to 2: end minus 1 is 3 - 1 = 2, value 20. Landing on
  // index 3 raises, whether from end minus 0 or begin minus -3. PTRDIFF_MIN has no positive
  // counterpart, so the range check must not depend on negating n.
  const Case cases[] = {
    {"end minus 1 is the last", true, 1, 20},    {"end minus 3 is the first", true, 3, 0},
    {"end minus 0", true, 0, -1},                {"end minus 4", true, 4, -1},
    {"begin minus 0", false, 0, 0},              {"begin minus -2", false, -2, 20},
    {"begin minus 1", false, 1, -1},             {"begin minus -3 is the end", false, -3, -1},
    {"begin minus a huge count", false, PTRDIFF_MIN, -1},
  };
  for (const Case& c : cases)
  {
    const RZQUtVector<int>::Iterator from = c.fromEnd ? v.End() : v.Begin();
    if (c.element < 0)
    {
      const RZQTestRaised raised = RZQTestCatchUtError([&] { (void)(from - c.n); });
      EXPECT_EQ(raised.code, kOutOfRange) << c.what;
      EXPECT_EQ(raised.line, 269) << c.what;
    }
    else
    {
      const RZQUtVector<int>::Iterator result = from - c.n;
      EXPECT_EQ(*result, c.element) << c.what;
      EXPECT_EQ(result.GetOwner(), &v) << c.what;
    }
  }
  EXPECT_EQ(v.End() - v.Begin(), 3);
  RZQUtVector<int> other = Numbers(1);
  EXPECT_EQ(RZQTestUtErrorCode([&] { (void)(v.End() - other.Begin()); }), kNoItem);
}

TEST(RZQUtVector, TheEndPositionHasNoElement)
{
  RZQUtVector<int> v = Numbers(2);
  RZQUtVector<int>::Iterator end = v.End();
  end.CheckValid();  // a valid position, but not an element
  EXPECT_EQ(RZQTestUtErrorCode([&] { (void)*end; }), kNoItem);
  EXPECT_EQ(RZQTestUtErrorCode([&] { ++end; }), kNoItem);
  RZQUtVector<int> never;
  EXPECT_TRUE(never.Begin() == never.End());
  RZQUtVector<int>::Iterator nowhere = never.Begin();
  EXPECT_EQ(RZQTestUtErrorCode([&] { (void)*nowhere; }), kNoItem) << "a vector that never allocated";
  EXPECT_EQ(RZQTestUtErrorCode([&] { ++nowhere; }), kNoItem);

  // The end is the vector's current one: an element pushed without growth
  // stands where an earlier end iterator stands.
  RZQUtVector<int> roomy = Numbers(2);
  // Shrinking keeps capacity 2, so the later push needs no new storage and oldEnd stays valid.
  roomy.Resize(1);
  RZQUtVector<int>::Iterator oldEnd = roomy.End();
  EXPECT_EQ(RZQTestUtErrorCode([&] { (void)*oldEnd; }), kNoItem);
  roomy.PushBack(7);
  ASSERT_EQ(roomy.Capacity(), 2);
  EXPECT_EQ(*oldEnd, 7);
  ++oldEnd;
  EXPECT_TRUE(oldEnd == roomy.End());
}

TEST(RZQUtVector, CopiesHoldEqualElements)
{
  RZQUtVector<std::string> source;
  for (const char* text : {"a", "b", "c"})
    source.PushBack(text);
  RZQUtVector<std::string>::Iterator onSource = source.Begin();
  RZQUtVector<std::string> copy(source);
  EXPECT_EQ(RZQTestWalk(copy), RZQTestWalk(source));
  EXPECT_EQ(copy.Capacity(), 3);  // grown to 1, 2 and 3
  copy.At(0) = "z";
  EXPECT_EQ(*onSource, "a");

  RZQUtVector<std::string>::Iterator kept = source.Begin();
  RZQUtVector<std::string>& alias = source;
  // Self-assignment must leave everything in place: assigning from another vector invalidates the
  // iterators, yet kept has to read "a" afterwards.
  source = alias;
  EXPECT_EQ(*kept, "a");
  EXPECT_EQ(source.Size(), 3);
  copy = source;
  EXPECT_EQ(RZQTestWalk(copy), RZQTestWalk(source));
}

TEST(RZQUtVector, PushingOwnElementWhenFull)
{
  RZQUtVector<std::string> v;
  v.PushBack("a long text that lives on the heap, not inside the string");
  v.PushBack("second");
  // Only a full vector has to move its elements on the next push, which is what endangers the
  // argument.
  ASSERT_EQ(v.Size(), v.Capacity());
  v.PushBack(v.At(0));  // the source dies with the old storage
  EXPECT_EQ(v.At(2), v.At(0));
}

TEST(RZQUtVector, ElementsAreDestroyedWithTheirPlace)
{
  {
    RZQUtVector<Counted> v;
    for (int i = 0; i < 5; ++i)
      v.PushBack(Counted(i));
    EXPECT_EQ(Counted::live, 5);
    v.Resize(2);
    EXPECT_EQ(Counted::live, 2);
    v.Resize(4);
    EXPECT_EQ(Counted::live, 4);
    // Index 3 held 3 before the shrink, so 0 shows a newly made element and not a leftover.
    EXPECT_EQ(v.At(3).value, 0);
    RZQUtVector<Counted> copy(v);
    EXPECT_EQ(Counted::live, 8);
    copy.Clear();
    EXPECT_EQ(Counted::live, 4);
    EXPECT_EQ(copy.Capacity(), 4);  // the storage stays
  }
  EXPECT_EQ(Counted::live, 0);
}

TEST(RZQUtVector, AFailedCopyLeavesTheVectorAsItWas)
{
  RZQUtVector<Counted> v;
  for (int i = 0; i < 4; ++i)
    v.PushBack(Counted(i));
  RZQUtVector<Counted>::Iterator first = v.Begin();
  // Set after the pushes, so that only the copies made by Grow count. Two of the four elements are
  // copied and the third throws; live back at 4 shows that those two were destroyed again.
  Counted::copiesBeforeFailure = 2;
  EXPECT_THROW(v.Grow(1), std::runtime_error);
  Counted::copiesBeforeFailure = -1;
  EXPECT_EQ(v.Size(), 4);
  EXPECT_EQ(v.Capacity(), 4);
  // Reads through an iterator taken before the failure, so the old storage must still be there and
  // the iterator still attached.
  EXPECT_EQ(first->value, 0);
  EXPECT_EQ(Counted::live, 4);
}

TEST(RZQUtVector, PointerElements)
{
  int a = 1, b = 2;
  RZQUtVector<int*> v;
  v.PushBack(&a);
  v.PushBack(&b);
  v.PushBack(nullptr);
  EXPECT_EQ(*v.At(1), 2);
  // The position is the address of the slot, not the pointer stored in it: the last slot holds
  // null and is an element all the same.
  EXPECT_EQ((v.End() - 1).GetPosition(), &v.At(2));
  RZQUtVector<int*> copy = v;
  EXPECT_EQ(copy.At(0), &a);
}

TEST(RZQUtVector, IteratorsMayOutliveTheirVector)
{
  auto v = std::make_unique<RZQUtVector<int>>(Numbers(3));
  auto onElement = std::make_unique<RZQUtVector<int>::Iterator>(v->Begin());
  auto atEnd = std::make_unique<RZQUtVector<int>::Iterator>(v->End());
  auto invalidated = std::make_unique<RZQUtVector<int>::Iterator>(v->Begin());
  // Growth detaches the iterators taken so far. The one assigned from v->Begin() below is still
  // attached when the vector is destroyed.
  v->Grow(1);
  auto copyOfInvalid = std::make_unique<RZQUtVector<int>::Iterator>(*invalidated);
  RZQUtVector<int> other = Numbers(1);
  // Starts on other and moves to v by assignment, so destroying v must detach it and leave other
  // usable.
  auto reassigned = std::make_unique<RZQUtVector<int>::Iterator>(other.Begin());
  *reassigned = v->Begin();
  v.reset();
  for (RZQUtVector<int>::Iterator* it : {onElement.get(), atEnd.get(), invalidated.get(), reassigned.get()})
  {
    EXPECT_EQ(it->GetOwner(), nullptr);
    EXPECT_FALSE(Valid(*it));
  }
  onElement.reset();
  atEnd.reset();
  invalidated.reset();
  copyOfInvalid.reset();
  reassigned.reset();
  EXPECT_EQ(*other.Begin(), 0);
}

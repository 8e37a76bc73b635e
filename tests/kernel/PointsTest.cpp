/*
 * Tests C3DPoints, a one-based list of points kept in blocks and held through shared pointers. A
 * stored point keeps its address as the list grows, outlives its removal and the list itself, and
 * is shared by copies of the list, while each copy adds into blocks of its own. The tests also
 * cover CRuleSurf's Move, Rotate, RotateList and MoveList, which build new lists instead of
 * changing points in place, so surfaces sharing the old lists keep them. A list whose move or turn
 * fails is left in place. Several tests build the same list both in one run and through an index,
 * and require bit-identical results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "kernel/Constants.h"
#include "kernel/Geometry.h"
#include "kernel/Points.h"
#include "support/SameSurfaces.h"

using namespace tessaro;

namespace {

// Add stores a copy of each point, so the list built from the initializer owns its own points.
PointsPtr ListOf(std::initializer_list<C3DPoint> pts) {
    auto l = NewPoints();
    for (const auto& p : pts) l->Add(p);
    return l;
}

// The same points in a list that keeps an index of them (its points in two blocks).
PointsPtr IndexedCopy(const C3DPoints& l) {
    auto out = NewPoints();
    // The list has room for only one point, so the second Add starts another block. Consecutive()
    // then returns null for this copy, which the layout test asserts before it relies on the
    // difference.
    out->Reserve(1);
    for (const C3DPoint& p : l) out->Add(p);
    return out;
}

// The error f raises: its kind and text.
std::string ErrorOf(const std::function<void()>& f) {
    // Only TessaroError is caught. Any other exception passes through to the test.
    try {
        f();
    } catch (const TessaroError& e) {
        // The result has the form "kind text", so a whole error can be compared with one string.
        return std::to_string(static_cast<int>(e.kind())) + " " + e.what();
    }
    return "none";
}

// Builds the same "kind text" string as ErrorOf, for the expected side of a comparison.
std::string ErrorText(ErrorKind kind, const char* text) { return std::to_string(static_cast<int>(kind)) + " " + text; }

void ExpectNear(const C3DPoint& p, double x, double y, double z, const char* what) {
    EXPECT_NEAR(p.x, x, 1e-12) << what;
    EXPECT_NEAR(p.y, y, 1e-12) << what;
    EXPECT_NEAR(p.z, z, 1e-12) << what;
}

} // namespace

// Add returns a reference to the stored copy, and Item and ItemPtr reach that same object. A write
// through any one of them is seen by the others.
TEST(Points, AddStoresACopyAndItemGivesTheStoredPoint) {
    C3DPoints list;
    C3DPoint given(1, 2, 3, 5);
    C3DPoint& stored = list.Add(given);
    given.x = 99;                       // the given point is not stored
    EXPECT_EQ(list.Item(1).x, 1);
    EXPECT_EQ(list.Item(1).Flag, 5);
    stored.y = 20;                      // the returned point is the stored one
    EXPECT_EQ(list.Item(1).y, 20);
    list.Item(1).Flag = 1;              // and so is Item's
    EXPECT_EQ(stored.Flag, 1);
    EXPECT_EQ(list.ItemPtr(1).get(), &list.Item(1));
}

// Index 0, a negative index and Count()+1 are all refused. Remove of a bad index raises
// InvalidIndex and leaves the count unchanged.
TEST(Points, IndexesAreOneBasedAndBadIndexesChangeNothing) {
    auto l = ListOf({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    ASSERT_EQ(l->Count(), 3);
    for (int bad : {0, -1, 4}) {
        EXPECT_THROW(l->Item(bad), TessaroError) << bad;
        try { l->Remove(bad); FAIL(); } catch (const TessaroError& e) { EXPECT_EQ(e.kind(), ErrorKind::InvalidIndex); }
        EXPECT_EQ(l->Count(), 3);
    }
    l->Remove(2);
    ASSERT_EQ(l->Count(), 2);
    EXPECT_EQ(l->Item(2).x, 3);  // later points move down
    double sum = 0;
    // Folding x as sum*10+x gives 13 only if the points come in the order 1 then 3.
    for (const C3DPoint& p : *l) sum = sum * 10 + p.x;  // enumeration in index order
    EXPECT_EQ(sum, 13);
    // Null pointers are refused both as points and as surfaces.
    EXPECT_THROW(l->Add(PointPtr{}), TessaroError);
    CRuleSurfs surfs;
    EXPECT_THROW(surfs.Add(SurfPtr{}), TessaroError);
    EXPECT_EQ(surfs.Count(), 0);
    // A list counts at most 2,147,483,647 points: asking room for more is refused and
    // leaves the list as it was.
    for (long long n : {2147483648LL, 1LL << 40}) {
        // 2147483648 is one past the largest 32-bit signed count.
        try { l->Reserve(n); FAIL() << n; } catch (const TessaroError& e) { EXPECT_EQ(e.kind(), ErrorKind::Overflow); }
        ASSERT_EQ(l->Count(), 2);
        EXPECT_EQ(l->Item(2).x, 3);
    }
}

TEST(Points, SurfsAddSharesListsWhileMoveReplacesThem) {
    auto S = NewSurf();
    S->List1 = ListOf({{0, 0, 0, 1}, {1, 0, 0}});
    S->List2 = ListOf({{0, 1, 0}, {1, 1, 0}});
    S->RefPoint = std::make_shared<C3DPoint>(5, 5, 0);
    S->RefPointDisplay = true;
    S->DimensionList = std::make_shared<int>(7);

    CRuleSurfs surfs;
    // CRuleSurfs::Add keeps the surface's list pointers, RefPoint and RefPointDisplay. List3 and
    // LapList1 were never set on S, so they stay empty here.
    CRuleSurf& stored = surfs.Add(S);
    EXPECT_EQ(stored.List1, S->List1);
    EXPECT_EQ(stored.RefPoint, S->RefPoint);
    EXPECT_TRUE(stored.RefPointDisplay);
    EXPECT_FALSE(stored.DimensionList);  // not carried
    EXPECT_FALSE(stored.List3);
    EXPECT_FALSE(stored.LapList1);

    S->List1->Item(1).x = -4;  // a change through the shared list is seen by both
    EXPECT_EQ(surfs.Item(1).List1->Item(1).x, -4);

    // Move puts new lists in S: -4 + 10 gives 6 and 5 + 10 gives 15. The stored surface still
    // holds the old lists and the old reference point.
    S->Move(C3DPoint(0, 0, 0), C3DPoint(10, 0, 0));
    EXPECT_EQ(surfs.Item(1).List1->Item(1).x, -4);  // the stored surface keeps the old lists
    EXPECT_EQ(surfs.Item(1).RefPoint->x, 5);
    EXPECT_EQ(S->List1->Item(1).x, 6);
    EXPECT_EQ(S->RefPoint->x, 15);
    EXPECT_NE(S->List1, surfs.Item(1).List1);

    S->Rotate(3, C3DPoint(0, 0, 0), HALF_PI);
    EXPECT_EQ(surfs.Item(1).List2->Item(2).x, 1);  // rotation does not reach shared points either
}

// The shift is B - A = (1, 2, 3), so (1, 2, 3) goes to (2, 4, 6) and (4, 5, 6) goes to (5, 7, 9).
// Flags are kept, absent lists and RefPoint stay null, and DimensionList is left alone.
TEST(Points, MoveTranslatesOnlyThePartsPresent) {
    CRuleSurf S;
    S.List1 = ListOf({{1, 2, 3, 4}});
    S.List2 = ListOf({{4, 5, 6, 8}});
    S.DimensionList = std::make_shared<int>(1);
    S.Move(C3DPoint(1, 1, 1), C3DPoint(2, 3, 4));
    ExpectNear(S.List1->Item(1), 2, 4, 6, "List1");
    ExpectNear(S.List2->Item(1), 5, 7, 9, "List2");
    EXPECT_EQ(S.List1->Item(1).Flag, 4);
    EXPECT_EQ(S.List2->Item(1).Flag, 8);
    EXPECT_FALSE(S.List3);
    EXPECT_FALSE(S.LapList1);
    EXPECT_FALSE(S.LapList2);
    EXPECT_FALSE(S.RefPoint);
    EXPECT_TRUE(S.DimensionList);

    auto L = ListOf({{1, 1, 1, 3}});
    // MoveList returns a new list and leaves its source alone. A null source raises.
    auto M = CRuleSurf::MoveList(L, C3DPoint(0, 0, 0), C3DPoint(1, 0, 0));
    EXPECT_EQ(L->Item(1).x, 1);  // the source list is unchanged
    ExpectNear(M->Item(1), 2, 1, 1, "MoveList");
    EXPECT_EQ(M->Item(1).Flag, 3);
    EXPECT_THROW(CRuleSurf::MoveList(nullptr, C3DPoint(), C3DPoint()), TessaroError);
}

// Moving by B - A = (big, 0, 0) would take List1's x to 2*big. That overflows, so List1 keeps its
// old list, while List2's 0 moves to big.
TEST(Points, AMoveThatWouldOverflowLeavesThatPartAsItWas) {
    CRuleSurf S;
    const double big = std::numeric_limits<double>::max();
    S.List1 = ListOf({{big, 0, 0}});
    S.List2 = ListOf({{0, 0, 0}});
    auto old1 = S.List1;
    S.Move(C3DPoint(-big, 0, 0), C3DPoint(0, 0, 0));
    EXPECT_EQ(S.List1, old1);
    EXPECT_EQ(S.List1->Item(1).x, big);
    EXPECT_EQ(S.List2->Item(1).x, big);  // the next step still ran
}

// Axis 1 turns about x, axis 2 about y and axis 3 about z, with the positive sense each comment
// gives. Turning (2, 1, 9) about (1, 1, 0) by pi gives (0, 1, 9).
TEST(Points, RotationSenseAboutEachAxis) {
    const C3DPoint O(0, 0, 0);
    struct Case { int axis; C3DPoint p; C3DPoint c; double angle; C3DPoint want; };
    const Case cases[] = {
        {3, {1, 0, 5}, O, HALF_PI, {0, 1, 5}},      // +x toward +y, z kept
        {2, {1, 0, 0}, O, HALF_PI, {0, 0, 1}},      // +x toward +z
        {1, {7, 1, 0}, O, HALF_PI, {7, 0, 1}},      // +y toward +z, x kept
        {3, {2, 1, 9}, {1, 1, 0}, PI, {0, 1, 9}},   // about an off-origin centre
        {1, {0, 0, 2}, O, -HALF_PI, {0, 2, 0}},
        {2, {3, 4, 0}, O, TWO_PI, {3, 4, 0}},
        {3, {1, 1, 3}, {1, 1, 0}, 1.0, {1, 1, 3}},  // a point on the axis stays there
    };
    for (const auto& c : cases) {
        CRuleSurf S;
        S.List1 = ListOf({c.p});
        S.Rotate(c.axis, c.c, c.angle);
        const C3DPoint& r = S.List1->Item(1);
        EXPECT_NEAR(r.x, c.want.x, 1e-12) << "axis " << c.axis;
        EXPECT_NEAR(r.y, c.want.y, 1e-12) << "axis " << c.axis;
        EXPECT_NEAR(r.z, c.want.z, 1e-12) << "axis " << c.axis;
    }
}

// All five lists and RefPoint turn, with their flags kept. A turn of a quarter about z takes (k,
// 0, 0) to (0, k, 0).
TEST(Points, RotateTurnsEveryListAndTheReferencePointKeepingFlags) {
    CRuleSurf S;
    S.List1 = ListOf({{1, 0, 0, 1}});
    S.List2 = ListOf({{2, 0, 0, 4}});
    S.List3 = ListOf({{3, 0, 0, 7}});
    S.LapList1 = ListOf({{4, 0, 0, 8}});
    S.LapList2 = ListOf({{5, 0, 0, 5}});
    S.RefPoint = std::make_shared<C3DPoint>(6, 0, 0, 3);
    S.Rotate(3, C3DPoint(0, 0, 0), HALF_PI);
    const PointsPtr lists[] = {S.List1, S.List2, S.List3, S.LapList1, S.LapList2};
    const int flags[] = {1, 4, 7, 8, 5};
    for (int i = 0; i < 5; ++i) {
        ExpectNear(lists[i]->Item(1), 0, i + 1, 0, "list");
        EXPECT_EQ(lists[i]->Item(1).Flag, flags[i]);
    }
    ExpectNear(*S.RefPoint, 0, 6, 0, "RefPoint");
    EXPECT_EQ(S.RefPoint->Flag, 3);
}

// List numbers 1 to 5 select List1, List2, List3, LapList1 and LapList2. Number 6 selects none, so
// every list stays the same object. A turn of pi about z takes x = 1 to -1.
TEST(Points, RotateListTurnsOnlyTheChosenList) {
    for (int n = 1; n <= 6; ++n) {
        CRuleSurf S;
        PointsPtr* lists[] = {&S.List1, &S.List2, &S.List3, &S.LapList1, &S.LapList2};
        PointsPtr before[5];
        for (int i = 0; i < 5; ++i) before[i] = *lists[i] = ListOf({{1, 0, 0}});
        S.RotateList(n, 3, C3DPoint(0, 0, 0), PI);
        for (int i = 0; i < 5; ++i) {
            if (i + 1 == n) {
                EXPECT_NE(*lists[i], before[i]);
                EXPECT_NEAR((*lists[i])->Item(1).x, -1, 1e-12);
                EXPECT_EQ(before[i]->Item(1).x, 1);  // the old list is not changed in place
            } else {
                EXPECT_EQ(*lists[i], before[i]) << "list " << n;
            }
        }
    }
    // Turning a list or surface that has no points raises nothing, and null members stay null.
    CRuleSurf empty;
    empty.RotateList(3, 1, C3DPoint(), 1.0);
    empty.Rotate(2, C3DPoint(), 1.0);
    EXPECT_FALSE(empty.List3);
    EXPECT_FALSE(empty.RefPoint);
}

// Any axis outside 1 to 3 leaves both coordinates and flags unchanged.
TEST(Points, AxisOtherThanOneToThreeLeavesThePoints) {
    for (int axis : {0, 4, -1}) {
        CRuleSurf S;
        S.List1 = ListOf({{1, 2, 3, 1}});
        S.Rotate(axis, C3DPoint(0, 0, 0), 1.0);
        ExpectNear(S.List1->Item(1), 1, 2, 3, "other axis");
        EXPECT_EQ(S.List1->Item(1).Flag, 1);
    }
}

TEST(Points, StoredPointsKeepTheirPlaceAndOutliveTheirList) {
    auto l = NewPoints();
    C3DPoint& first = l->Add(1, 2, 3, 1);
    PointPtr held = l->ItemPtr(1);
    // 20000 points fill many blocks, and the address of the first point must still hold after all
    // of them are added.
    for (int i = 2; i <= 20000; ++i) l->Add(i, 0, 0);  // many blocks
    EXPECT_EQ(&l->Item(1), &first);  // adding never moves a stored point
    EXPECT_EQ(l->ItemPtr(12345).get(), &l->Item(12345));
    EXPECT_EQ(l->Item(12345).x, 12345);
    PointPtr late = l->ItemPtr(20000);
    // After Remove, the indexes shift down by one while the stored points stay where they are.
    // Index 19999 now holds the old point 20000.
    l->Remove(1);  // the later points move down, the points themselves stay
    EXPECT_EQ(&l->Item(19999), late.get());
    EXPECT_EQ(held->Flag, 1);
    // The ItemPtr handles keep their points alive after the list is gone.
    l.reset();  // the held points live on
    held->x += 1;
    EXPECT_EQ(held->x, 2);
    EXPECT_EQ(late->x, 20000);
}

// A copy shares the pointers to its existing points. b's Add must not use a's reserved room, or
// a's next Add would collide with it.
TEST(Points, ACopiedListSharesItsPointsAndAddsApart) {
    C3DPoints a;
    a.Reserve(4);
    a.Add(1, 0, 0);
    C3DPoints b = a;
    b.Add(2, 0, 0);  // into a block of its own, not into a's free room
    a.Add(3, 0, 0);
    ASSERT_EQ(a.Count(), 2);
    ASSERT_EQ(b.Count(), 2);
    EXPECT_EQ(&a.Item(1), &b.Item(1));  // shared, as the pointers of a copy are
    EXPECT_EQ(a.Item(2).x, 3);
    EXPECT_EQ(b.Item(2).x, 2);
    // A moved-from list's blocks carry on in c. Assigning c to a and then adding to a leaves c
    // with three points.
    C3DPoints c = std::move(b);
    c.Add(4, 0, 0);
    EXPECT_EQ(c.Count(), 3);
    EXPECT_EQ(a.Item(2).x, 3);
    a = c;
    a.Add(5, 0, 0);
    EXPECT_EQ(c.Count(), 3);
    EXPECT_EQ(a.Item(4).x, 5);
}

// AddPoints(0) adds nothing and returns null. AddPoints(n) appends n zeroed points that lie one
// after another, and returns the first, so writes through the pointer land in the list.
TEST(Points, AddPointsGivesConsecutiveNewPoints) {
    C3DPoints l;
    l.Add(9, 9, 9, 3);
    EXPECT_EQ(l.AddPoints(0), nullptr);
    C3DPoint* run = l.AddPoints(5);
    ASSERT_EQ(l.Count(), 6);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(&l.Item(k + 2), run + k);
        EXPECT_EQ(run[k].x, 0);
        EXPECT_EQ(run[k].Flag, 0);
    }
    run[4] = C3DPoint(1, 2, 3, 7);
    EXPECT_EQ(l.Item(6).Flag, 7);
    EXPECT_EQ(l.Item(1).Flag, 3);
}

// Every way a list's points come to lie (one run, a run that goes on in a new block, a
// run with a point removed, a copy that adds apart, a list emptied and filled again):
// Item, ItemPtr and enumeration give the same stored points in the same order.
TEST(Points, ListsGiveTheirPointsInOrderWhateverTheirLayout) {
    // Checks one expected address list three ways: by enumeration, by Item and by ItemPtr.
    auto expectList = [](const C3DPoints& l, const std::vector<const C3DPoint*>& want, const char* what) {
        ASSERT_EQ(l.Count(), static_cast<std::int32_t>(want.size())) << what;
        std::size_t k = 0;
        for (const C3DPoint& p : l) {
            ASSERT_LT(k, want.size()) << what;
            EXPECT_EQ(&p, want[k]) << what << " point " << k + 1;
            ++k;
        }
        EXPECT_EQ(k, want.size()) << what;
        for (std::size_t i = 0; i < want.size(); ++i) {
            const auto index = static_cast<std::int32_t>(i + 1);
            EXPECT_EQ(&l.Item(index), want[i]) << what << " point " << index;
            EXPECT_EQ(l.ItemPtr(index).get(), want[i]) << what << " point " << index;
        }
    };
    C3DPoints l;
    std::vector<const C3DPoint*> want;
    l.Reserve(3);
    for (int i = 1; i <= 3; ++i) want.push_back(&l.Add(i, 0, 0));
    expectList(l, want, "one run");
    // The copy is taken while the list still fits its reserved room. The copy keeps its three
    // points as l goes on into a new block.
    const C3DPoints copy = l;
    want.push_back(&l.Add(4, 0, 0));  // past the reserved room: a new block
    want.push_back(&l.Add(5, 0, 0));
    expectList(l, want, "run gone on in a new block");
    expectList(copy, {want[0], want[1], want[2]}, "copy of the run");

    C3DPoints m;
    C3DPoint* run = m.AddPoints(4);
    // Removing index 2 from a run of four leaves run, run+2 and run+3. Enumeration must skip the
    // gap.
    m.Remove(2);
    expectList(m, {run, run + 2, run + 3}, "run with a point removed");
    const C3DPoint* added = &m.Add(7, 0, 0);
    expectList(m, {run, run + 2, run + 3, added}, "added after a removal");
    // Removing index 1 four times empties the list, and adding after that starts it afresh.
    for (int i = 0; i < 4; ++i) m.Remove(1);
    expectList(m, {}, "emptied");
    const C3DPoint* again = &m.Add(8, 0, 0);
    expectList(m, {again}, "filled again");
    EXPECT_EQ(m.Item(1).x, 8);

    C3DPoints c = copy;
    const C3DPoint* own = &c.Add(9, 0, 0);
    expectList(c, {want[0], want[1], want[2], own}, "copy that adds apart");
    C3DPoints empty;
    expectList(empty, {}, "never filled");
    EXPECT_THROW(empty.Item(1), TessaroError);
}

// A list's points may lie one after another or be reached through an index; turning,
// moving and reversing give the same points, bit for bit, either way.
TEST(Points, TurnsAndMovesGiveTheSamePointsWhateverTheListLayout) {
    // Builds the same surface with its lists either in one run or reached through an index, with
    // coordinates chosen to give non-trivial bits.
    auto surface = [](bool indexed) {
        auto l = [&](double x0, std::int16_t flag) {
            auto list = NewPoints();
            for (int i = 0; i < 7; ++i)
                list->Add(x0 + std::cos(i * 0.9) * 3.25, std::sin(i * 0.9) * 2.5 - 1.125, i * 0.375 - 2.0,
                          static_cast<std::int16_t>(i % 2 == 0 ? flag : 0));
            return indexed ? IndexedCopy(*list) : list;
        };
        auto s = NewSurf();
        s->List1 = l(1.5, 1);
        s->List2 = l(-4.0, 4);
        s->List3 = l(0.25, 0);
        s->LapList1 = l(7.0, 8);
        s->RefPoint = std::make_shared<C3DPoint>(2, -3, 4, 5);
        return s;
    };
    // Both layouts must really differ, or the comparisons below would compare a layout with
    // itself.
    ASSERT_NE(surface(false)->List1->Consecutive(), nullptr);
    ASSERT_EQ(surface(true)->List1->Consecutive(), nullptr);
    const C3DPoint centre(0.75, -1.5, 2.25), to(-3, 8.5, 0.125);
    // The cases include an axis outside 1 to 3 and ReverseList, so the layouts are compared on
    // those paths as well.
    const struct {
        const char* what;
        std::function<void(CRuleSurf&)> op;
    } cases[] = {
        {"Rotate about x", [&](CRuleSurf& s) { s.Rotate(1, centre, 0.7); }},
        {"Rotate about y", [&](CRuleSurf& s) { s.Rotate(2, centre, -2.1); }},
        {"Rotate about z", [&](CRuleSurf& s) { s.Rotate(3, centre, PI); }},
        {"Rotate about another axis", [&](CRuleSurf& s) { s.Rotate(7, centre, 1.0); }},
        {"RotateList", [&](CRuleSurf& s) { s.RotateList(2, 3, centre, 0.3); }},
        {"Move", [&](CRuleSurf& s) { s.Move(centre, to); }},
        {"MoveList", [&](CRuleSurf& s) { s.List3 = CRuleSurf::MoveList(s.List3, to, centre); }},
        {"ReverseList", [&](CRuleSurf& s) { s.List1 = ReverseList(s.List1); }},
    };
    for (const auto& c : cases) {
        const SurfPtr a = surface(false), b = surface(true);
        c.op(*a);
        c.op(*b);
        testsupport::ExpectSameSurface(*a, *b, c.what);
    }
}

// The centre of a turn and the ends of a move are read for every list, also when they
// are points of a list that the turn or move itself replaces (and so lets go).
TEST(Points, TheCentreOrEndsMayBePointsOfTheSurfaceItself) {
    auto surface = [] {
        auto s = NewSurf();
        s->List1 = NewPoints();
        s->List2 = NewPoints();
        for (int i = 0; i < 5; ++i) {
            s->List1->Add(i, 2.0 * i, 1, 1);
            s->List2->Add(i + 0.5, -1, 3.0 * i, 0);
        }
        s->RefPoint = std::make_shared<C3DPoint>(9, 8, 7);
        return s;
    };
    {
        const SurfPtr own = surface(), copied = surface();
        // own passes a reference into List1, which Rotate replaces, while copied passes a detached
        // copy. Equal results show the centre keeps its value for List2 and RefPoint.
        own->Rotate(2, own->List1->Item(3), 0.8);
        copied->Rotate(2, C3DPoint(copied->List1->Item(3)), 0.8);
        testsupport::ExpectSameSurface(*own, *copied, "Rotate");
    }
    {
        const SurfPtr own = surface(), copied = surface();
        // Both ends of the move are references into lists that the move replaces.
        own->Move(own->List1->Item(2), own->List2->Item(4));
        copied->Move(C3DPoint(copied->List1->Item(2)), C3DPoint(copied->List2->Item(4)));
        testsupport::ExpectSameSurface(*own, *copied, "Move");
    }
}

// A point that cannot be turned or moved raises what the point itself raises (the first
// such point of a list); the list it was in is then not replaced.
TEST(Points, TurnsAndMovesThatFailRaiseAtTheirFirstBadPoint) {
    const double big = std::numeric_limits<double>::max();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Errors are compared as full "kind text" strings, so both the kind and the message must
    // match.
    const std::string overflowPoint = ErrorText(ErrorKind::Overflow, "Overflow in point");
    const std::string invalidPoint = ErrorText(ErrorKind::InvalidArgument, "Invalid point");
    const struct {
        const char* what;
        std::vector<C3DPoint> points;
        std::string error;
    } moves[] = {
        {"overflow before NaN", {{1, 0, 0}, {big, 0, 0}, {0, nan, 0}}, overflowPoint},
        {"NaN before overflow", {{1, 0, 0}, {0, nan, 0}, {big, 0, 0}}, invalidPoint},
        {"infinite z", {{0, 0, inf}}, overflowPoint},
        {"all finite", {{1, 2, 3}, {-big, 0, 0}}, "none"},
    };
    // Each list is moved by (big, 0, 0). The first bad point in list order decides the error, so
    // overflow before NaN raises Overflow and NaN first raises InvalidArgument. With -big, the
    // move gives 0 and no error.
    for (const auto& c : moves) {
        for (bool indexed : {false, true}) {
            auto l = NewPoints();
            for (const C3DPoint& p : c.points) l->Add(p);
            if (indexed) l = IndexedCopy(*l);
            const C3DPoint A(0, 0, 0), B(big, 0, 0);
            EXPECT_EQ(ErrorOf([&] { CRuleSurf::MoveList(l, A, B); }), c.error) << c.what;
            CRuleSurf S;
            S.List1 = l;
            S.Move(A, B);
            // S.List1 stays the old list exactly when the move failed.
            EXPECT_EQ(S.List1 == l, c.error != "none") << c.what;
        }
    }

    const struct {
        const char* what;
        int axis;
        C3DPoint p, c;
        double angle;
        std::string error;
    } turns[] = {
        {"distance overflows", 3, {big, big, 0}, {0, 0, 0}, 0.5, ErrorText(ErrorKind::Overflow, "Overflow in square root")},
        {"NaN coordinate", 1, {0, nan, 1}, {0, 0, 0}, 0.5,
         ErrorText(ErrorKind::InvalidArgument, "Invalid procedure call or argument")},
        {"direction overflows", 2, {1e-310, 0, 1e10}, {0, 0, 0}, 0.5, ErrorText(ErrorKind::Overflow, "Overflow in division")},
        {"infinite centre", 2, {1, 2, 3}, {inf, 0, 0}, 0.5, ErrorText(ErrorKind::Overflow, "Overflow in square root")},
        {"kept coordinate infinite", 3, {1, 2, inf}, {0, 0, 0}, 0.5, overflowPoint},
        {"all finite", 2, {1, 2, 3}, {-4, 5, 6}, 0.5, "none"},
    };
    for (const auto& c : turns) {
        EXPECT_EQ(ErrorOf([&] { CRuleSurf::RotatePoint(c.axis, c.p, c.c, c.angle); }), c.error) << c.what;
        for (bool indexed : {false, true}) {
            auto l = NewPoints();
            l->Add(1, 1, 1);
            // The bad point sits between two good ones, so RotateList must fail partway and still
            // keep the old List2.
            l->Add(c.p);
            l->Add(2, 2, 2);
            if (indexed) l = IndexedCopy(*l);
            CRuleSurf S;
            S.List2 = l;
            S.RotateList(2, c.axis, c.c, c.angle);
            EXPECT_EQ(S.List2 == l, c.error != "none") << c.what;
        }
    }
}

// AddEach(n, f) calls f(k) for k from 0 to n-1, appends the results one after another and returns
// the first. n = 0 adds nothing and returns null.
TEST(Points, AddEachAddsConsecutivePointsOrNothing) {
    C3DPoints l;
    l.Add(9, 9, 9, 3);
    EXPECT_EQ(l.AddEach(0, [](std::int32_t) { return C3DPoint(); }), nullptr);
    const C3DPoint* run = l.AddEach(4, [](std::int32_t k) { return C3DPoint(k, 2.0 * k, 0, static_cast<std::int16_t>(k)); });
    ASSERT_EQ(l.Count(), 5);
    for (std::int32_t k = 0; k < 4; ++k) {
        EXPECT_EQ(&l.Item(k + 2), run + k);
        EXPECT_EQ(l.Item(k + 2).y, 2.0 * k);
        EXPECT_EQ(l.Item(k + 2).Flag, k);
    }
    EXPECT_THROW(l.AddEach(3,
                           [](std::int32_t k) {
                               // f throws at k = 2. The two points already made for this run must
                               // not stay in the list.
                               if (k == 2) throw TessaroError(ErrorKind::Overflow, "Overflow");
                               return C3DPoint(7, 7, 7);
                           }),
                 TessaroError);
    EXPECT_EQ(l.Count(), 5);  // nothing of the failed run
    l.Add(1, 2, 3);
    EXPECT_EQ(l.Item(6).x, 1);
    // After the failed run, the next Add lands at index 6 and point 5 is untouched.
    EXPECT_EQ(l.Item(5).x, 3);
}
